// Breaking and placing the lines of a text inside a rect, independent of any node: wrapping
// (CJK may break between any two characters, Latin words at spaces, a word wider than the
// rect by characters; no line starts with closing punctuation, and a CJK paragraph's last line
// keeps two characters besides its punctuation, never a lone "呢。"), explicit line breaks, alignment, line
// spacing, vertical truncation and best-fit shrinking. The Text widget caches the result until its inputs
// change.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/text/font.h"
#include "platform/ui/text_anchor.h"

namespace platform {

struct TextLayoutSettings {
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = false;         // False: lines run past the rect's width.
  bool truncate = false;     // True: lines below the rect's bottom are dropped (the first stays).
  float lineSpacing = 1.0f;  // Multiplies the distance between baselines.
  bool bestFit = false;      // Shrinks the font size until the text fits the rect.
  int minFontSize = 10;      // Smallest size best fit goes down to.
  bool operator==(const TextLayoutSettings&) const = default;
};

struct TextLine {
  std::string text;
  float x = 0;    // Left edge, from the rect's left edge.
  float top = 0;  // Top edge, from the rect's bottom edge (y up).
  float width = 0;
};

struct TextLayout {
  int fontSize = 0;  // The size used (smaller than asked when best fit shrank it).
  float lineHeight = 0;
  std::vector<TextLine> lines;
  Vec2 size;  // Of the block of lines.
};

// Splits `text` into lines no wider than `maxWidth` (when `wrap`); `measure` gives a width.
using MeasureText = std::function<float(std::string_view)>;
std::vector<std::string> BreakLines(std::string_view text, float maxWidth, bool wrap,
                                    const MeasureText& measure);

std::vector<std::string> BreakLines(std::string_view text, float maxWidth, bool wrap, IFont& font,
                                    int fontSize);

// Lays the text out in a rect of `rectSize`.
TextLayout LayOutText(std::string_view text, Vec2 rectSize, const TextLayoutSettings& settings, IFont& font);

// Width of the widest line without wrapping, and height of the block wrapped at `width`.
float PreferredTextWidth(std::string_view text, const TextLayoutSettings& settings, IFont& font);
float PreferredTextHeight(std::string_view text, float width, const TextLayoutSettings& settings,
                          IFont& font);

}  // namespace platform

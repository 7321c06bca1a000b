/*
 * Turns a string, a rect size and a font's measurements into placed lines. BreakLines cuts the
 * text at newlines and hands each non-empty paragraph to WrapParagraph, which fills lines greedily
 * from unbreakable units. LayOutText repeats that at smaller font sizes for best fit, then
 * truncates and aligns the result. The preferred size functions share BreakLines and BlockHeight
 * with it, so they agree with a layout that is neither shrunk nor truncated. Positions inside a
 * paragraph are byte offsets into UTF-8 and fall on character boundaries.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/text/utf8.h"

namespace platform {

// The match is exact, including case; an unknown name gives nullopt and leaves the default to the
// caller.
std::optional<TextAnchor> ParseTextAnchor(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, TextAnchor>, 9> kNames = {{
      {"UpperLeft", TextAnchor::UpperLeft},
      {"UpperCenter", TextAnchor::UpperCenter},
      {"UpperRight", TextAnchor::UpperRight},
      {"MiddleLeft", TextAnchor::MiddleLeft},
      {"MiddleCenter", TextAnchor::MiddleCenter},
      {"MiddleRight", TextAnchor::MiddleRight},
      {"LowerLeft", TextAnchor::LowerLeft},
      {"LowerCenter", TextAnchor::LowerCenter},
      {"LowerRight", TextAnchor::LowerRight},
  }};
  for (const auto& [text, anchor] : kNames) {
    if (text == name) return anchor;
  }
  return std::nullopt;
}

namespace {

// Slack for float rounding, used for heights as well as widths: a line measuring 100 still fits a
// rect 99.995 wide.
constexpr float kWidthTolerance = 0.01f;

// A piece of a paragraph that is never broken inside when it fits on a line: a Latin word with
// its trailing spaces, or a single CJK character (with closing punctuation glued to it).
struct Unit {
  // Byte offset. The unit's trailing spaces run from contentEnd to the next unit's begin.
  std::size_t begin = 0;
  std::size_t contentEnd = 0;  // Without trailing spaces.
};

// The order of the tests matters. Spaces stay with what precedes them, and a break after a space
// is allowed even before closing punctuation, because that test comes first. Between two non-space
// characters, at least one must be CJK.
bool BreakAllowedBetween(char32_t before, char32_t after) {
  if (utf8::IsSpace(after)) return false;
  if (utf8::IsSpace(before)) return true;
  if (utf8::IsNoBreakBefore(after)) return false;
  return utf8::IsCjk(before) || utf8::IsCjk(after);
}

// Gives at least one unit, even for a paragraph of spaces. "ab  cd" becomes {0, 2} and {4, 6}: the
// two spaces belong to the first unit but not to its content. Leading spaces form a unit of their
// own with empty content.
std::vector<Unit> SplitUnits(std::string_view paragraph) {
  std::vector<Unit> units;
  Unit current;
  char32_t previous = 0;
  std::size_t pos = 0;
  while (pos < paragraph.size()) {
    const std::size_t at = pos;
    const char32_t c = utf8::DecodeNext(paragraph, pos);
    // The first character has no predecessor, so it can never close a unit.
    if (at > 0 && BreakAllowedBetween(previous, c)) {
      units.push_back(current);
      current = Unit{at, at};
    }
    if (!utf8::IsSpace(c)) current.contentEnd = pos;
    previous = c;
  }
  units.push_back(current);
  return units;
}

// Byte range of one line in the paragraph, with end exclusive and trailing spaces left out.
struct LineRange {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// Characters of a line that carry text: not spaces, not closing punctuation.
std::size_t TextCharacters(std::string_view line) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < line.size();) {
    const char32_t c = utf8::DecodeNext(line, pos);
    if (!utf8::IsSpace(c) && !utf8::IsNoBreakBefore(c)) ++count;
  }
  return count;
}

// A CJK paragraph's last line keeps at least two characters besides its punctuation: a lone
// "呢。" takes the last character of the line above with it, when that still fits.
void AvoidLoneLastCharacter(std::string_view paragraph, const std::vector<Unit>& units, float maxWidth,
                            const MeasureText& measure, std::vector<LineRange>& lines) {
  // With a width of three characters, "你好吗呢。" first wraps to "你好吗" and "呢。". The unit "吗" then
  // moves down, giving "你好" and "吗呢。", which still fits.
  if (lines.size() < 2) return;
  LineRange& above = lines[lines.size() - 2];
  LineRange& last = lines.back();
  const std::string_view lastText = paragraph.substr(last.begin, last.end - last.begin);
  if (lastText.empty() || TextCharacters(lastText) >= 2) return;
  std::size_t first = 0;
  // Only a last line that begins with a CJK character is adjusted, so a short Latin word may stand
  // alone.
  if (!utf8::IsCjk(utf8::DecodeNext(lastText, first))) return;
  // The last unit of the line above, and where the line above then ends.
  for (std::size_t i = units.size(); i-- > 1;) {
    const Unit& unit = units[i];
    if (unit.begin >= last.begin) continue;
    // The line above begins with this very unit or inside it, so moving it would leave that line
    // empty.
    if (unit.begin <= above.begin) return;
    const std::size_t newAboveEnd = units[i - 1].contentEnd;
    if (newAboveEnd <= above.begin) return;
    if (measure(paragraph.substr(unit.begin, last.end - unit.begin)) > maxWidth + kWidthTolerance) return;
    above.end = newAboveEnd;
    last.begin = unit.begin;
    return;
  }
}

void WrapParagraph(std::string_view paragraph, float maxWidth, const MeasureText& measure,
                   std::vector<std::string>& out) {
  // Measures the whole candidate range each time rather than adding up unit widths.
  const auto fits = [&](std::size_t begin, std::size_t end) {
    return measure(paragraph.substr(begin, end - begin)) <= maxWidth + kWidthTolerance;
  };
  std::vector<LineRange> lines;
  bool lineOpen = false;
  std::size_t lineBegin = 0;
  std::size_t lineEnd = 0;
  const std::vector<Unit> units = SplitUnits(paragraph);
  for (const Unit& unit : units) {
    if (lineOpen) {
      // Tested without the unit's trailing spaces, so a space at the edge does not push a word to
      // the next line.
      if (fits(lineBegin, unit.contentEnd)) {
        lineEnd = unit.contentEnd;
        continue;
      }
      lines.push_back({lineBegin, lineEnd});
    }
    // The unit starts a new line; one wider than the whole line is cut between characters.
    lineOpen = true;
    lineBegin = unit.begin;
    // If a line holds four characters, "abcdefghij" gives "abcd" and "efgh", and "ij" stays open
    // for the following units to join.
    if (!fits(unit.begin, unit.contentEnd)) {
      std::size_t pos = unit.begin;
      while (pos < unit.contentEnd) {
        std::size_t next = pos;
        utf8::DecodeNext(paragraph, next);
        // Requiring pos to be past lineBegin leaves at least one character on each line, so a
        // width of 0 gives one character per line instead of empty lines.
        if (pos > lineBegin && !fits(lineBegin, next)) {
          lines.push_back({lineBegin, pos});
          lineBegin = pos;
        }
        pos = next;
      }
    }
    lineEnd = unit.contentEnd;
  }
  lines.push_back({lineBegin, lineEnd});
  AvoidLoneLastCharacter(paragraph, units, maxWidth, measure, lines);
  for (const LineRange& line : lines) out.emplace_back(paragraph.substr(line.begin, line.end - line.begin));
}

}  // namespace

// Always returns at least one line. An empty text gives one empty line, and "a\n" gives "a" and an
// empty line.
std::vector<std::string> BreakLines(std::string_view text, float maxWidth, bool wrap,
                                    const MeasureText& measure) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t newline = text.find('\n', start);
    std::string_view paragraph =
        text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
    // Drops the carriage return of a "\r\n" line break so that it is neither measured nor drawn.
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    if (!wrap || paragraph.empty()) {
      lines.emplace_back(paragraph);
    } else {
      WrapParagraph(paragraph, maxWidth, measure, lines);
    }
    if (newline == std::string_view::npos) break;
    start = newline + 1;
  }
  return lines;
}

std::vector<std::string> BreakLines(std::string_view text, float maxWidth, bool wrap, IFont& font,
                                    int fontSize) {
  return BreakLines(text, maxWidth, wrap, [&](std::string_view piece) {
    return static_cast<float>(font.MeasureWidth(piece, fontSize));
  });
}

namespace {

// The first line counts in full and each further one adds a spaced step: three lines of height 20
// at spacing 1.5 make 20 + 2 * 30 = 80.
float BlockHeight(std::size_t lineCount, float lineHeight, float lineSpacing) {
  if (lineCount == 0) return 0;
  return lineHeight + static_cast<float>(lineCount - 1) * lineHeight * lineSpacing;
}

struct Attempt {
  std::vector<std::string> lines;
  float lineHeight = 0;
  bool fits = false;
};

Attempt TryFontSize(std::string_view text, Vec2 rectSize, const TextLayoutSettings& settings, int size,
                    IFont& font) {
  Attempt attempt;
  attempt.lines = BreakLines(text, rectSize.x, settings.wrap, font, size);
  attempt.lineHeight = static_cast<float>(font.LineHeight(size));
  attempt.fits = BlockHeight(attempt.lines.size(), attempt.lineHeight, settings.lineSpacing) <=
                 rectSize.y + kWidthTolerance;
  // Width is only checked when lines were not wrapped; wrapping has already held them to it,
  // except for a single character wider than the rect.
  if (attempt.fits && !settings.wrap) {
    for (const auto& line : attempt.lines) {
      if (font.MeasureWidth(line, size) > rectSize.x + kWidthTolerance) {
        attempt.fits = false;
        break;
      }
    }
  }
  return attempt;
}

}  // namespace

TextLayout LayOutText(std::string_view text, Vec2 rectSize, const TextLayoutSettings& settings, IFont& font) {
  TextLayout layout;
  int size = std::max(1, settings.fontSize);
  Attempt attempt = TryFontSize(text, rectSize, settings, size, font);
  if (settings.bestFit) {
    // The upper bound keeps a minimum above the font size from enlarging the text: with size 12
    // and minimum 14, nothing is tried below 12.
    const int smallest = std::clamp(settings.minFontSize, 1, size);
    // Steps down one size at a time and breaks the lines afresh, as a smaller font wraps
    // differently. The smallest size is used even if it does not fit.
    while (!attempt.fits && size > smallest) {
      --size;
      attempt = TryFontSize(text, rectSize, settings, size, font);
    }
  }
  layout.fontSize = size;
  layout.lineHeight = attempt.lineHeight;
  std::vector<std::string>& lines = attempt.lines;

  const float step = layout.lineHeight * settings.lineSpacing;
  // Runs after best fit, so it drops only what shrinking could not save. In a rect 50 high with
  // lines of 20 at spacing 1, two lines (40) stay and a third (60) would not.
  if (settings.truncate && lines.size() > 1) {
    std::size_t keep = 1;
    while (keep < lines.size() &&
           BlockHeight(keep + 1, layout.lineHeight, settings.lineSpacing) <= rectSize.y + kWidthTolerance) {
      ++keep;
    }
    lines.resize(keep);
  }

  const float blockHeight = BlockHeight(lines.size(), layout.lineHeight, settings.lineSpacing);
  const float horizontal = HorizontalFraction(settings.alignment);
  const float vertical = VerticalFraction(settings.alignment);
  // For a rect 100 high and a block of 40, the top is at 100, 70 or 40 for upper, middle and lower
  // anchors. A block taller than the rect overflows both ends equally when centred.
  float top = rectSize.y - (rectSize.y - blockHeight) * vertical;
  float widest = 0;
  layout.lines.reserve(lines.size());
  for (auto& text_line : lines) {
    TextLine line;
    line.width = static_cast<float>(font.MeasureWidth(text_line, size));
    // Negative for a centred or right-aligned line wider than the rect: 120 in 100, centred,
    // starts at -10.
    line.x = (rectSize.x - line.width) * horizontal;
    line.top = top;
    line.text = std::move(text_line);
    widest = std::max(widest, line.width);
    layout.lines.push_back(std::move(line));
    top -= step;
  }
  layout.size = {widest, blockHeight};
  return layout;
}

float PreferredTextWidth(std::string_view text, const TextLayoutSettings& settings, IFont& font) {
  float widest = 0;
  // The width of 0 is unused because wrapping is off.
  for (const auto& line : BreakLines(text, 0, false, font, settings.fontSize)) {
    widest = std::max(widest, static_cast<float>(font.MeasureWidth(line, settings.fontSize)));
  }
  return widest;
}

// Leaves truncation and best fit out, so this is the height the whole text wants at its asked
// size.
float PreferredTextHeight(std::string_view text, float width, const TextLayoutSettings& settings,
                          IFont& font) {
  const auto lines = BreakLines(text, width, settings.wrap, font, settings.fontSize);
  return BlockHeight(lines.size(), static_cast<float>(font.LineHeight(settings.fontSize)),
                     settings.lineSpacing);
}

}  // namespace platform

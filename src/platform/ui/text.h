// A text label: UTF-8 (Latin and CJK) in the one UI font, tinted by its colour, placed in its
// node's rect by one of nine anchors, optionally wrapped, truncated at the rect's bottom or shrunk
// to fit. The laid-out lines and their glyphs (pictures on the font's shared atlas pages, drawn as
// one quad each, so labels batch with each other and with sprites) are kept until the text, a
// setting, the rect size or the on-screen pixel size changes, so an unchanged text costs no font
// work per frame and a changed one only the glyphs the atlas has not seen.
// Without an installed font nothing is drawn (logged once). Like every graphic it catches pointer
// rays unless raycastTarget is turned off (labels over other widgets' siblings should do so).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/font.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/text_layout.h"

namespace platform {

class Text : public Graphic, public ILayoutElement {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text);

  int fontSize() const { return settings_.fontSize; }
  void SetFontSize(int size);
  TextAnchor alignment() const { return settings_.alignment; }
  void SetAlignment(TextAnchor alignment);
  // Wrap at the rect's width (otherwise lines run past it).
  bool wrap() const { return settings_.wrap; }
  void SetWrap(bool on);
  // Drop lines that fall below the rect (the first line always shows).
  bool truncate() const { return settings_.truncate; }
  void SetTruncate(bool on);
  float lineSpacing() const { return settings_.lineSpacing; }
  void SetLineSpacing(float spacing);
  bool bestFit() const { return settings_.bestFit; }
  int minFontSize() const { return settings_.minFontSize; }
  void SetBestFit(bool on, int minFontSize = 10);

  // Draws only the first `count` characters of the laid-out lines (a line appearing letter by
  // letter keeps the wrapping of the whole text); a negative count draws everything.
  int visibleCharacters() const { return visibleCharacters_; }
  void SetVisibleCharacters(int count);

  // A thin bar after the last character (input fields blink it while focused).
  bool caretVisible() const { return caretVisible_; }
  void SetCaretVisible(bool visible);

  // The lines as laid out for the current rect (empty without a font).
  const TextLayout& layout();

  // Width of the longest line unwrapped; height of the lines wrapped at the current width.
  float preferredWidth() const override;
  float preferredHeight() const override;
  // Width of one line of `text` as this label draws it: from the left edge of its leftmost glyph
  // picture to the right edge of its rightmost, at the size its glyphs take on screen (with the
  // label's fitted font size), in the label's own units. Unlike preferredWidth (the advance) it
  // counts ink that reaches past the advance, so a line built to match what another label
  // shows should use this.
  float drawnWidth(std::string_view text);

  void Populate(DrawContext& context) override;
  std::unique_ptr<Component> Clone() const override;

 protected:
  void Awake() override;

 private:
  void Changed();
  bool EnsureLayout(IFont& font);
  void DrawLines(DrawContext& context, Vec2 offset, Color color);
  // Screen pixels per unit of the label: glyphs are rasterised at the font size times this.
  float PixelScale() const;

  std::string text_;
  TextLayoutSettings settings_;
  bool caretVisible_ = false;
  int visibleCharacters_ = -1;

  // Cache of the last layout and its rendering.
  struct Cache {
    IFont* font = nullptr;
    bool valid = false;
    Vec2 rectSize;
    TextLayout layout;
    int pixelSize = 0;
    int renderedVisible = -1;  // visibleCharacters_ the rendering was made for
    std::vector<GlyphLine> rendered;
  };
  Cache cache_;
  TextLayout emptyLayout_;
};

}  // namespace platform

/*
 * Draws a label in two cached stages. EnsureLayout breaks and places the lines for the node's
 * current rect, then Populate turns each line into glyphs at the on-screen pixel size, and
 * DrawLines emits one quad per glyph. Setters that can move or resize lines go through Changed,
 * which drops the cache and requests a layout rebuild, while the visible count and the caret only
 * ask for a redraw. DrawLines pairs cache_.layout.lines with cache_.rendered by index, so it
 * relies on Populate having refreshed both first.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/text/utf8.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/outline.h"

namespace platform {

void Text::Awake() {
  // Texts change only when told to, so they stay out of the per-frame update (a screen full of
  // item cells has hundreds of them). A subclass with an Update of its own keeps it.
  if (typeid(*this) == typeid(Text)) SetWantsUpdate(false);
}

namespace {

// In the label's own units, so the caret scales with the node.
constexpr float kCaretWidth = 2.0f;

// The flag is static, hence shared by all labels: the first one to hit this logs for the whole
// process.
void LogMissingFontOnce() {
  static bool logged = false;
  if (logged) return;
  logged = true;
  Log("Text: no UI font is installed, texts are not drawn");
}

}  // namespace

void Text::Changed() {
  cache_.valid = false;
  Scene::Get().MarkDirty();
  LayoutRebuilder::MarkForRebuild(node());
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

void Text::SetFontSize(int size) {
  // Clamped before the comparison, so asking for 0 when the size is already 1 changes nothing.
  size = std::max(1, size);
  if (size == settings_.fontSize) return;
  settings_.fontSize = size;
  Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
  if (alignment == settings_.alignment) return;
  settings_.alignment = alignment;
  Changed();
}

void Text::SetWrap(bool on) {
  if (on == settings_.wrap) return;
  settings_.wrap = on;
  Changed();
}

void Text::SetTruncate(bool on) {
  if (on == settings_.truncate) return;
  settings_.truncate = on;
  Changed();
}

void Text::SetLineSpacing(float spacing) {
  if (spacing == settings_.lineSpacing) return;
  settings_.lineSpacing = spacing;
  Changed();
}

void Text::SetBestFit(bool on, int minFontSize) {
  if (on == settings_.bestFit && minFontSize == settings_.minFontSize) return;
  settings_.bestFit = on;
  settings_.minFontSize = std::max(1, minFontSize);
  Changed();
}

// Every negative count becomes -1, so they compare as equal. The lines do not move, so the layout
// stays valid; Populate notices the new count through cache_.renderedVisible.
void Text::SetVisibleCharacters(int count) {
  count = std::max(-1, count);
  if (count == visibleCharacters_) return;
  visibleCharacters_ = count;
  Scene::Get().MarkDirty();
}

void Text::SetCaretVisible(bool visible) {
  if (visible == caretVisible_) return;
  caretVisible_ = visible;
  Scene::Get().MarkDirty();
}

// Returns true when the lines were laid out again. The rect size and font are compared here
// because they can change without any setter of this class being called.
bool Text::EnsureLayout(IFont& font) {
  const Vec2 size = node() ? node()->rect().size() : Vec2{};
  if (cache_.valid && cache_.font == &font && cache_.rectSize == size) return false;
  cache_.font = &font;
  cache_.rectSize = size;
  cache_.layout = LayOutText(text_, size, settings_, font);
  cache_.rendered.clear();
  // Populate's pixel size is at least 1, so 0 never matches and forces the new lines to be
  // rendered.
  cache_.pixelSize = 0;
  cache_.valid = true;
  return true;
}

// The reference points into the cache, so its contents are replaced by the next layout after a
// change.
const TextLayout& Text::layout() {
  IFont* font = CurrentFont();
  if (!font) return emptyLayout_;
  EnsureLayout(*font);
  return cache_.layout;
}

// Measured at the asked font size, not the one best fit may have shrunk to, and without touching
// the cache.
float Text::preferredWidth() const {
  IFont* font = CurrentFont();
  return font ? PreferredTextWidth(text_, settings_, *font) : 0;
}

float Text::preferredHeight() const {
  IFont* font = CurrentFont();
  if (!font) return 0;
  // The height depends on the rect's current width when wrapping, so the width has to be settled
  // before this is asked.
  const float width = node() ? node()->rect().width : 0;
  return PreferredTextHeight(text_, width, settings_, *font);
}

// Takes only the vertical scale, without its sign, so a flipped node still gets a positive size.
// The floor keeps the divisions by this value in drawnWidth and DrawLines finite for a node scaled
// to zero.
float Text::PixelScale() const {
  return node() ? std::max(std::fabs(node()->lossyScale().y), 0.0001f) : 1.0f;
}

// Works in screen pixels and divides back at the end: glyph pictures spanning pixels -1 to 41 at a
// pixel scale of 2 give 42 / 2 = 21 units.
float Text::drawnWidth(std::string_view text) {
  IFont* font = CurrentFont();
  if (!font || text.empty()) return 0;
  // layout() refreshes a stale cache first, so this is the fitted size for the current text and
  // rect.
  const int fontSize = layout().fontSize > 0 ? layout().fontSize : settings_.fontSize;
  const float pixelScale = PixelScale();
  const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * pixelScale)));
  const GlyphLine line = font->LayOutGlyphs(text, pixelSize);
  if (line.glyphs.empty()) return 0;
  int left = line.glyphs.front().x;
  int right = left;
  for (const LineGlyph& glyph : line.glyphs) {
    left = std::min(left, glyph.x);
    right = std::max(right, glyph.x + glyph.source.width);
  }
  return static_cast<float>(right - left) / pixelScale;
}

// The glyphs are rendered again only if the pixel size, the visible count or the font's glyph
// generation differs from what the cache was made with.
void Text::Populate(DrawContext& context) {
  IFont* font = CurrentFont();
  if (!font) {
    if (!text_.empty()) LogMissingFontOnce();
    return;
  }
  if (!node()) return;
  EnsureLayout(*font);

  // Glyphs are rasterised at the size they cover on screen, so scaled canvases stay sharp.
  const float pixelScale = PixelScale();
  const int pixelSize = std::max(1, static_cast<int>(std::lround(cache_.layout.fontSize * pixelScale)));
  // The first line is the earliest one rendered, so it stands for the whole cache when checking
  // for an outdated generation.
  const bool glyphsDropped =
      !cache_.rendered.empty() && cache_.rendered.front().generation != font->glyphGeneration();
  if (pixelSize != cache_.pixelSize || visibleCharacters_ != cache_.renderedVisible || glyphsDropped) {
    cache_.pixelSize = pixelSize;
    cache_.renderedVisible = visibleCharacters_;
    cache_.rendered.clear();
    cache_.rendered.reserve(cache_.layout.lines.size());
    // A budget of characters spent line by line, with npos meaning no limit. With 7 visible and
    // lines of 5 and 4 characters, the first line takes 5 and the second draws 2.
    std::size_t left =
        visibleCharacters_ < 0 ? std::string::npos : static_cast<std::size_t>(visibleCharacters_);
    for (const auto& line : cache_.layout.lines) {
      const std::size_t bytes = utf8::BytesForCharacters(line.text, left);
      if (left != std::string::npos) left -= std::min(left, utf8::CharacterCount(line.text));
      // A line with nothing to show still gets an entry, which keeps rendered[i] matched to
      // lines[i]. It carries the current generation so that an empty first line is not taken for
      // dropped glyphs on the next draw.
      cache_.rendered.push_back(
          bytes == 0 ? GlyphLine{.generation = font->glyphGeneration()}
                     : font->LayOutGlyphs(std::string_view(line.text).substr(0, bytes), pixelSize));
    }
  }

  const float alpha = color_.a * context.alpha;
  // Effect copies go into the list before the text itself, so the text lies on top of them.
  for (const auto& component : node()->components()) {
    auto* shadow = dynamic_cast<Shadow*>(component.get());
    if (!shadow || !shadow->enabled()) continue;
    Color effect = shadow->effectColor();
    if (shadow->useGraphicAlpha()) effect.a *= alpha;
    for (int i = 0; i < shadow->copyCount(); ++i) DrawLines(context, shadow->copyOffset(i), effect);
  }
  DrawLines(context, {0, 0}, color_.WithAlpha(alpha));

  if (caretVisible_) {
    const Rect rect = node()->rect();
    const auto& lines = cache_.layout.lines;
    const float lineHeight = cache_.layout.lineHeight > 0
                                 ? cache_.layout.lineHeight
                                 : static_cast<float>(font->LineHeight(settings_.fontSize));
    float x = rect.width * HorizontalFraction(settings_.alignment);
    float top = rect.height - (rect.height - lineHeight) * VerticalFraction(settings_.alignment);
    // BreakLines gives even an empty text one line of zero width, so the caret then stands at the
    // anchor: in the middle of the rect for a centred label.
    if (!lines.empty()) {
      x = lines.back().x + lines.back().width;
      top = lines.back().top;
    }
    // The rect's y axis points up, so the bar hangs from the line's top down by one line height.
    const Vec2 local[4] = {{rect.x + x, rect.y + top},
                           {rect.x + x + kCaretWidth, rect.y + top},
                           {rect.x + x + kCaretWidth, rect.y + top - lineHeight},
                           {rect.x + x, rect.y + top - lineHeight}};
    Vec2 corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = context.ToDevice(node()->LocalToWorld(local[i]));
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    context.list.AddQuad(nullptr, corners, uvs, color_.WithAlpha(alpha));
  }
}

void Text::DrawLines(DrawContext& context, Vec2 offset, Color color) {
  if (color.a <= 0) return;
  const Rect rect = node()->rect();
  // Glyph positions are in screen pixels, and this converts them to label units. At a pixel scale
  // of 2, a glyph at x 10 and 8 wide covers 5 to 9 units from the line's left edge.
  const float unit = 1.0f / PixelScale();
  const Affine toWorld = node()->localToWorld();
  const auto& lines = cache_.layout.lines;
  for (std::size_t i = 0; i < lines.size() && i < cache_.rendered.size(); ++i) {
    const GlyphLine& rendered = cache_.rendered[i];
    if (rendered.glyphs.empty()) continue;
    // The line's picture starts `above` rows over the line's top; glyphs sit in it by pixel.
    const float left = rect.x + lines[i].x + offset.x;
    const float top = rect.y + lines[i].top + offset.y + static_cast<float>(rendered.above) * unit;
    // A later layout may clear the rendered lines, so the draw list is given the textures to hold
    // itself.
    for (const TexturePtr& texture : rendered.textures) context.list.KeepAlive(texture);
    for (const LineGlyph& glyph : rendered.glyphs) {
      const float x0 = left + static_cast<float>(glyph.x) * unit;
      // Glyph rows count downwards while node space has y up, hence the subtraction.
      const float y0 = top - static_cast<float>(glyph.y) * unit;
      const float x1 = x0 + static_cast<float>(glyph.source.width) * unit;
      const float y1 = y0 - static_cast<float>(glyph.source.height) * unit;
      const Vec2 local[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
      Vec2 corners[4];
      for (int c = 0; c < 4; ++c) corners[c] = context.ToDevice(toWorld.Apply(local[c]));
      const float tw = static_cast<float>(glyph.texture->width());
      const float th = static_cast<float>(glyph.texture->height());
      // Atlas pixels become fractions of the page: a source x of 64 on a page 256 wide gives 0.25.
      const float u0 = static_cast<float>(glyph.source.x) / tw;
      const float v0 = static_cast<float>(glyph.source.y) / th;
      const float u1 = static_cast<float>(glyph.source.x + glyph.source.width) / tw;
      const float v1 = static_cast<float>(glyph.source.y + glyph.source.height) / th;
      const Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
      context.list.AddQuad(glyph.texture, corners, uvs, color);
    }
  }
}

// Fields are written directly, so no rebuild is requested for the copy. It starts with an empty
// cache and a hidden caret.
std::unique_ptr<Component> Text::Clone() const {
  auto copy = std::make_unique<Text>();
  copy->color_ = color_;
  copy->raycastTarget_ = raycastTarget_;
  copy->text_ = text_;
  copy->settings_ = settings_;
  copy->visibleCharacters_ = visibleCharacters_;
  return copy;
}

}  // namespace platform

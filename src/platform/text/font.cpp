/*
 * Holds the one current font of the process and the fallback glyph layout, which passes a whole
 * rendered line off as a single glyph.
 */
#include "platform/text/font.h"

namespace platform {
namespace {
std::unique_ptr<IFont>& CurrentFontStorage() {
  static std::unique_ptr<IFont> font;
  return font;
}
}  // namespace

IFont* CurrentFont() {
  return CurrentFontStorage().get();
}
void SetCurrentFont(std::unique_ptr<IFont> font) {
  CurrentFontStorage() = std::move(font);
}

GlyphLine IFont::LayOutGlyphs(std::string_view utf8, int pixelSize) {
  RenderedLine rendered = RenderLine(utf8, pixelSize);
  GlyphLine line;
  line.width = rendered.width;
  line.height = rendered.height;
  line.above = rendered.above;
  line.generation = glyphGeneration();
  if (rendered.texture) {
    // The glyph keeps a raw pointer, so it is taken before the move below hands ownership to
    // `textures`.
    line.glyphs.push_back(
        {rendered.texture.get(), {0, 0, rendered.texture->width(), rendered.texture->height()}, 0, 0});
    line.textures.push_back(std::move(rendered.texture));
  }
  return line;
}

}  // namespace platform

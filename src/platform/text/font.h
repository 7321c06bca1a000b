// Text rasterising: one line of UTF-8 as white glyphs on transparent pixels (widgets tint them by
// vertex colour), either laid out as glyph pictures on the shared atlas pages (glyph_atlas.h),
// which is how labels draw, or rendered into one texture of its own. The engine installs the UI
// font at start-up: a Latin and a CJK face chosen per run of characters (mixed_script_font.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/texture.h"

namespace platform {

struct RenderedLine {
  TexturePtr texture;  // Null for an empty line.
  int width = 0;       // Advance width in pixels.
  int height = 0;      // Line height in pixels.
  // Rows of the texture above the line's top: marks that rise higher than the line's ascent
  // (accents over Latin capitals in a line set by the CJK face).
  int above = 0;
};

// One glyph of a laid-out line: its picture on a texture and where that picture goes, in pixels
// from the top-left of the line's picture (x right, y down; the picture starts `above` rows
// above the line's top, as a RenderedLine's texture does).
struct LineGlyph {
  Texture* texture = nullptr;
  PixelRect source;  // On the texture.
  int x = 0;
  int y = 0;
};

struct GlyphLine {
  int width = 0;   // Advance width in pixels.
  int height = 0;  // Line height in pixels.
  int above = 0;
  std::vector<LineGlyph> glyphs;
  std::vector<TexturePtr> textures;  // Keep the glyphs' textures alive while the line is drawn.
  std::uint64_t generation = 0;      // The font's glyphGeneration() the line was laid out in.
};

class IFont {
 public:
  virtual ~IFont() = default;
  // Advance width of `utf8` at `pixelSize`, in pixels.
  virtual int MeasureWidth(std::string_view utf8, int pixelSize) = 0;
  // Distance between baselines of two lines at `pixelSize`.
  virtual int LineHeight(int pixelSize) = 0;
  virtual int Ascent(int pixelSize) = 0;
  // A cached rendering of one line (no line breaks inside).
  virtual RenderedLine RenderLine(std::string_view utf8, int pixelSize) = 0;
  // One line (no line breaks inside) as glyph pictures to draw as quads. The same pixels as
  // RenderLine; this default draws RenderLine's texture as one piece.
  virtual GlyphLine LayOutGlyphs(std::string_view utf8, int pixelSize);
  // Changes when glyph pictures handed out before are no longer kept (the atlas started over):
  // a line laid out in another generation is laid out again before it is drawn next.
  virtual std::uint64_t glyphGeneration() const { return 0; }
};

// The UI font; null until a backend or a test installs one.
IFont* CurrentFont();
void SetCurrentFont(std::unique_ptr<IFont> font);

// Opens a TTF/TTC font file with SDL_ttf; null (and a log line naming the file) if it cannot.
std::unique_ptr<IFont> OpenTtfFont(const std::string& path);

}  // namespace platform

// Text rasterising: turns one line of UTF-8 into a texture of white glyphs on transparent pixels
// (widgets tint it by vertex colour). The engine installs the UI font at start-up: a Latin and a
// CJK face chosen per run of characters (mixed_script_font.h). Rendered lines are cached by (text, pixel
// size), so a text that does not change costs nothing per frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/texture.h"

namespace platform {

struct RenderedLine {
  TexturePtr texture;  // Null for an empty line.
  int width = 0;       // Advance width in pixels.
  int height = 0;      // Line height in pixels.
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
};

// The UI font; null until a backend or a test installs one.
IFont* CurrentFont();
void SetCurrentFont(std::unique_ptr<IFont> font);

// Opens a TTF/TTC font file with SDL_ttf; null (and a log line naming the file) if it cannot.
std::unique_ptr<IFont> OpenTtfFont(const std::string& path);

}  // namespace platform

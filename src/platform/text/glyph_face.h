// One face's glyphs one at a time, for the glyph atlas: a run of text shaped into glyphs with
// their pen positions (HarfBuzz: kerning and the font's own substitutions), and each glyph
// rasterised alone as an 8-bit coverage bitmap (FreeType, light hinting). These are the
// libraries and the settings SDL_ttf draws our lines with, so a line put together from atlas
// glyphs shows what the same line rendered as one picture shows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/font_file.h"

namespace platform {

class GlyphFace {
 public:
  // Null (and `error` set) when FreeType cannot read the file's first face.
  static std::unique_ptr<GlyphFace> Open(std::shared_ptr<const FontFile> file, std::string* error);
  ~GlyphFace();
  GlyphFace(const GlyphFace&) = delete;
  GlyphFace& operator=(const GlyphFace&) = delete;

  struct Shaped {
    std::uint32_t glyph = 0;  // Glyph index in the face.
    int penX = 0;             // Pen position in 1/64 pixel, from the run's start.
    int penY = 0;             // Upwards shift in 1/64 pixel (0 for horizontal text).
  };
  // The glyphs of one run (no line break inside), in visual order.
  std::vector<Shaped> Shape(std::string_view utf8, int pixelSize);

  struct Bitmap {
    int width = 0;
    int height = 0;
    int left = 0;                        // From the pen to the bitmap's left column.
    int top = 0;                         // From the baseline up to the bitmap's top row.
    std::vector<std::uint8_t> coverage;  // width * height bytes, top row first.
  };
  // An empty bitmap for glyphs with no ink (spaces) or when FreeType fails.
  Bitmap Rasterise(std::uint32_t glyph, int pixelSize);

 private:
  struct Handles;
  explicit GlyphFace(std::unique_ptr<Handles> handles);
  bool SetSize(int pixelSize);

  std::unique_ptr<Handles> handles_;
  int size_ = 0;
};

}  // namespace platform

// The UI font over SDL_ttf (TTF/TTC files, face 0): metrics and measuring, lines laid out as glyph
// pictures on a glyph atlas (shaped and rasterised glyph by glyph as SDL_ttf would draw the
// line, glyph_face.h), and lines rendered blended (anti-aliased) into textures of their own with a
// bounded least-recently-used cache keyed by (text, size). It serves one face; `MixedScriptFont`
// puts a Latin and a CJK one together on one atlas.
//
// Faces are opened from one mapped copy of the file, and only a few of them: a face that is asked
// for a size it does not have is resized (the least recently used one when all are taken).
// Opening a face of a large CJK font costs about a millisecond, more than most lines take to
// draw, and texts pass through many sizes (each is measured at its layout size and drawn at its
// pixel size; a scale tween asks for every size in between); a resized face draws exactly what a
// face opened at that size would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/font.h"
#include "platform/text/font_file.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/glyph_face.h"
#include "platform/text/line_cache.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

class TtfFont final : public IFont {
 public:
  static constexpr std::size_t kDefaultCacheLines = 512;
  // A text style's layout size and pixel size: labels of one style, measured and drawn in turn,
  // then never resize a face. Each further face costs its opening at start-up.
  static constexpr std::size_t kDefaultFaces = 2;
  static constexpr int kMinPixelSize = 1;
  static constexpr int kMaxPixelSize = 512;

  // Null (and a log line naming the file) when SDL_ttf cannot open it. At most `faces` faces
  // (at least one) are kept open at a time.
  static std::unique_ptr<TtfFont> Open(const std::string& path, std::size_t cacheLines = kDefaultCacheLines,
                                       std::size_t faces = kDefaultFaces);
  ~TtfFont() override;

  int MeasureWidth(std::string_view utf8, int pixelSize) override;
  int LineHeight(int pixelSize) override;
  int Ascent(int pixelSize) override;
  RenderedLine RenderLine(std::string_view utf8, int pixelSize) override;
  GlyphLine LayOutGlyphs(std::string_view utf8, int pixelSize) override;
  std::uint64_t glyphGeneration() const override { return atlas_->generation(); }

  // Puts this face's glyphs on `atlas` (shared with other faces) instead of an atlas of its own.
  void UseAtlas(std::shared_ptr<GlyphAtlas> atlas);
  const GlyphAtlas& atlas() const { return *atlas_; }
  // The glyphs of one run (no NUL, no line break) appended to `line`, with the run's picture
  // placed at (`x`, `y`) in the line's picture, where RenderLine's texture of the run would go.
  void AppendRunGlyphs(const std::string& text, int pixelSize, int x, int y, GlyphLine& line);

  // Whether the font has a glyph of its own for `c` (not the missing-glyph box).
  bool HasGlyph(char32_t c);
  // Height of a rasterised line at `pixelSize`, from the top of the ascent to the bottom of the
  // descent.
  int ImageHeight(int pixelSize);
  // One line (no NUL inside) rasterised, uncached: white RGBA pixels whose row `Ascent` is the
  // baseline. Empty (width 0) for an empty line or when rendering fails.
  struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
  };
  Image RasteriseImage(const std::string& text, int pixelSize);

  std::size_t cachedLines() const { return cache_.size(); }
  std::size_t openFaces() const { return faces_.size(); }
  const std::string& path() const { return path_; }

 private:
  TtfFont(std::string path, std::size_t cacheLines, std::size_t maxFaces)
      : path_(std::move(path)), maxFaces_(maxFaces), cache_(cacheLines) {}
  // A face set to `pixelSize` (clamped to the supported range); null if none can be opened or
  // resized.
  TTF_Font* FaceAt(int pixelSize);
  TTF_Font* OpenFace(int pixelSize);
  RenderedLine Rasterise(const std::string& text, int pixelSize);
  // Null (logged once) when FreeType cannot read the file SDL_ttf opened.
  GlyphFace* Glyphs();

  struct Face {
    TTF_Font* font = nullptr;
    int pixelSize = 0;
    std::uint64_t lastUse = 0;
  };

  std::string path_;
  std::size_t maxFaces_;
  std::shared_ptr<const FontFile> file_;
  std::vector<Face> faces_;
  std::uint64_t useCount_ = 0;
  LineCache cache_;
  std::shared_ptr<GlyphAtlas> atlas_ = std::make_shared<GlyphAtlas>();
  std::uint32_t atlasFace_ = atlas_->NewFaceId();
  std::unique_ptr<GlyphFace> glyphs_;
  bool glyphsFailed_ = false;
};

}  // namespace platform

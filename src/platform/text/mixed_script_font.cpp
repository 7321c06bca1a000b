#include "platform/text/mixed_script_font.h"

#include <algorithm>

#include "platform/log.h"

namespace platform {

MixedScriptFont::MixedScriptFont(std::unique_ptr<TtfFont> latin, std::unique_ptr<TtfFont> cjk,
                                 std::size_t cacheLines)
    : latin_(std::move(latin)), cjk_(std::move(cjk)), cache_(cacheLines) {
  latin_->UseAtlas(atlas_);
  cjk_->UseAtlas(atlas_);
}

int MixedScriptFont::Above(int pixelSize) {
  const int ascent = Ascent(pixelSize);
  int above = 0;
  for (TtfFont* face : {latin_.get(), cjk_.get()}) above = std::max(above, face->Ascent(pixelSize) - ascent);
  return above;
}

GlyphLine MixedScriptFont::LayOutGlyphs(std::string_view utf8, int pixelSize) {
  GlyphLine line;
  line.generation = glyphGeneration();
  const int size = std::clamp(pixelSize, TtfFont::kMinPixelSize, TtfFont::kMaxPixelSize);
  // The faces stop at a NUL byte; what follows it is not part of the line.
  const std::string text(utf8.substr(0, utf8.find('\0')));
  line.height = LineHeight(size);
  line.above = Above(size);
  const int ascent = Ascent(size);
  int x = 0;
  for (const GlyphRun& run : Runs(text)) {
    TtfFont& face = FaceFor(run.face);
    const std::string piece = text.substr(run.begin, run.end - run.begin);
    face.AppendRunGlyphs(piece, size, x, line.above + ascent - face.Ascent(size), line);
    x += face.MeasureWidth(piece, size);
  }
  line.width = x;
  return line;
}

bool MixedScriptFont::LatinHas(char32_t c) {
  auto found = latinGlyphs_.find(c);
  if (found != latinGlyphs_.end()) return found->second;
  const bool has = latin_->HasGlyph(c);
  latinGlyphs_.emplace(c, has);
  return has;
}

std::vector<GlyphRun> MixedScriptFont::Runs(std::string_view utf8) {
  return SplitGlyphRuns(utf8, [this](char32_t c) { return LatinHas(c); });
}

int MixedScriptFont::MeasureWidth(std::string_view utf8, int pixelSize) {
  int width = 0;
  for (const GlyphRun& run : Runs(utf8))
    width += FaceFor(run.face).MeasureWidth(utf8.substr(run.begin, run.end - run.begin), pixelSize);
  return width;
}

// The CJK face sets the lines; the Latin face's taller ascent is spare room for accents, drawn
// above the line's top (`RenderedLine::above`) rather than pushing every line apart.
int MixedScriptFont::LineHeight(int pixelSize) {
  return cjk_->LineHeight(pixelSize);
}

int MixedScriptFont::Ascent(int pixelSize) {
  return cjk_->Ascent(pixelSize);
}

RenderedLine MixedScriptFont::Compose(const std::string& text, int pixelSize) {
  RenderedLine line;
  line.height = LineHeight(pixelSize);
  const int ascent = Ascent(pixelSize);
  // The same rows whichever faces a line uses, so lines of any script sit alike: from the
  // highest ascent of the two faces (rows above the line's top, for accents) to the lowest
  // descent.
  const int above = Above(pixelSize);
  int height = 0;
  for (TtfFont* face : {latin_.get(), cjk_.get()})
    height = std::max(height, above + ascent - face->Ascent(pixelSize) + face->ImageHeight(pixelSize));
  line.above = above;
  struct Placed {
    TtfFont::Image image;
    int x;
    int y;
  };
  std::vector<Placed> placed;
  int x = 0;
  int width = 0;
  for (const GlyphRun& run : Runs(text)) {
    TtfFont& face = FaceFor(run.face);
    const std::string piece = text.substr(run.begin, run.end - run.begin);
    TtfFont::Image image = face.RasteriseImage(piece, pixelSize);
    const int y = above + ascent - face.Ascent(pixelSize);
    if (image.width > 0) {
      width = std::max(width, x + image.width);
      placed.push_back({std::move(image), x, y});
    }
    x += face.MeasureWidth(piece, pixelSize);
  }
  line.width = x;
  if (placed.empty() || width <= 0 || height <= 0) return line;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  for (std::size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
  for (const Placed& part : placed) {
    for (int row = 0; row < part.image.height; ++row) {
      const int targetRow = part.y + row;
      if (targetRow < 0 || targetRow >= height) continue;
      for (int column = 0; column < part.image.width; ++column) {
        const int targetColumn = part.x + column;
        if (targetColumn < 0 || targetColumn >= width) continue;
        const std::uint8_t alpha =
            part.image.rgba[(static_cast<std::size_t>(row) * part.image.width + column) * 4 + 3];
        std::uint8_t& target = pixels[(static_cast<std::size_t>(targetRow) * width + targetColumn) * 4 + 3];
        // Runs may overhang into each other by a pixel; the stronger coverage wins.
        target = std::max(target, alpha);
      }
    }
  }
  line.texture = Texture::FromRgba(width, height, std::move(pixels), "text");
  return line;
}

RenderedLine MixedScriptFont::RenderLine(std::string_view utf8, int pixelSize) {
  std::string text(utf8);
  const int size = std::clamp(pixelSize, TtfFont::kMinPixelSize, TtfFont::kMaxPixelSize);
  if (const RenderedLine* cached = cache_.Find(text, size)) return *cached;
  // The faces stop at a NUL byte; what follows it is not part of the line.
  RenderedLine line = Compose(text.substr(0, text.find('\0')), size);
  cache_.Insert(std::move(text), size, line);
  return line;
}

std::unique_ptr<IFont> OpenMixedScriptFont(const std::string& latinPath, const std::string& cjkPath) {
  std::unique_ptr<TtfFont> cjk = TtfFont::Open(cjkPath);
  if (!cjk) return nullptr;
  std::unique_ptr<TtfFont> latin = TtfFont::Open(latinPath);
  if (!latin) {
    Log("font: Latin text falls back to " + cjkPath);
    return cjk;
  }
  return std::make_unique<MixedScriptFont>(std::move(latin), std::move(cjk));
}

}  // namespace platform

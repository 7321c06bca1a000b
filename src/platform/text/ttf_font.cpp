#include "platform/text/ttf_font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/log.h"

// Faces are resized in place rather than opened once per size.
#if !SDL_TTF_VERSION_ATLEAST(2, 0, 18)
#error "SDL_ttf 2.0.18 or later is needed (TTF_SetFontSize)"
#endif

namespace platform {

std::unique_ptr<IFont> OpenTtfFont(const std::string& path) {
  return TtfFont::Open(path);
}

std::unique_ptr<TtfFont> TtfFont::Open(const std::string& path, std::size_t cacheLines, std::size_t faces) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log(std::string("font: cannot start SDL_ttf: ") + TTF_GetError());
    return nullptr;
  }
  std::unique_ptr<TtfFont> font(
      new TtfFont(path, std::max<std::size_t>(cacheLines, 1), std::max<std::size_t>(faces, 1)));
  std::string error;
  font->file_ = FontFile::Open(path, &error);
  if (!font->file_) {
    Log("font: " + error);
    return nullptr;
  }
  // Open one size now so that a broken file is reported here, once.
  if (!font->FaceAt(16)) {
    Log("font: cannot open " + path + ": " + TTF_GetError());
    return nullptr;
  }
  return font;
}

TtfFont::~TtfFont() {
  cache_.Clear();
  if (TTF_WasInit()) {
    for (Face& face : faces_) TTF_CloseFont(face.font);
  }
}

TTF_Font* TtfFont::OpenFace(int pixelSize) {
  if (file_->size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return nullptr;
  SDL_RWops* bytes = SDL_RWFromConstMem(file_->data(), static_cast<int>(file_->size()));
  if (!bytes) return nullptr;
  TTF_Font* font = TTF_OpenFontIndexRW(bytes, 1, pixelSize, 0);  // Closes `bytes` in any case.
  if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  return font;
}

TTF_Font* TtfFont::FaceAt(int pixelSize) {
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  ++useCount_;
  for (Face& face : faces_) {
    if (face.pixelSize == pixelSize) {
      face.lastUse = useCount_;
      return face.font;
    }
  }
  if (faces_.size() < maxFaces_) {
    TTF_Font* font = OpenFace(pixelSize);
    if (!font) return nullptr;
    faces_.push_back({font, pixelSize, useCount_});
    return font;
  }
  Face& oldest = *std::min_element(faces_.begin(), faces_.end(),
                                   [](const Face& a, const Face& b) { return a.lastUse < b.lastUse; });
  if (TTF_SetFontSize(oldest.font, pixelSize) != 0) {
    // Its size is unknown now; it is opened afresh when next needed.
    TTF_CloseFont(oldest.font);
    faces_.erase(faces_.begin() + (&oldest - faces_.data()));
    return nullptr;
  }
  oldest.pixelSize = pixelSize;
  oldest.lastUse = useCount_;
  return oldest.font;
}

int TtfFont::MeasureWidth(std::string_view utf8, int pixelSize) {
  TTF_Font* face = FaceAt(pixelSize);
  if (!face || utf8.empty()) return 0;
  const std::string text(utf8);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(face, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

int TtfFont::LineHeight(int pixelSize) {
  TTF_Font* face = FaceAt(pixelSize);
  return face ? TTF_FontLineSkip(face) : 0;
}

int TtfFont::Ascent(int pixelSize) {
  TTF_Font* face = FaceAt(pixelSize);
  return face ? TTF_FontAscent(face) : 0;
}

bool TtfFont::HasGlyph(char32_t c) {
  // Any open face answers: the character map does not depend on the size, and asking one for a
  // size would resize a face a label is using.
  TTF_Font* face = faces_.empty() ? FaceAt(16) : faces_.front().font;
  return face && TTF_GlyphIsProvided32(face, static_cast<Uint32>(c)) != 0;
}

int TtfFont::ImageHeight(int pixelSize) {
  TTF_Font* face = FaceAt(pixelSize);
  return face ? TTF_FontHeight(face) : 0;
}

TtfFont::Image TtfFont::RasteriseImage(const std::string& text, int pixelSize) {
  Image image;
  TTF_Font* face = FaceAt(pixelSize);
  if (!face || text.empty()) return image;
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, text.c_str(), white);
  if (!rendered) {
    Log("font: cannot render a line of " + std::to_string(text.size()) + " bytes at size " +
        std::to_string(pixelSize) + ": " + TTF_GetError());
    return image;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row =
        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    std::copy(row, row + rgba->w * 4, image.rgba.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  // Glyph colour is white everywhere; only alpha carries the shape, so tinting and linear
  // filtering never pull in dark fringes.
  for (std::size_t i = 0; i < image.rgba.size(); i += 4)
    image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 255;
  return image;
}

RenderedLine TtfFont::Rasterise(const std::string& text, int pixelSize) {
  RenderedLine line;
  TTF_Font* face = FaceAt(pixelSize);
  if (!face) return line;
  line.height = TTF_FontLineSkip(face);
  Image image = RasteriseImage(text, pixelSize);
  if (image.width == 0) return line;
  line.width = MeasureWidth(text, pixelSize);
  line.texture = Texture::FromRgba(image.width, image.height, std::move(image.rgba), "text");
  return line;
}

RenderedLine TtfFont::RenderLine(std::string_view utf8, int pixelSize) {
  std::string text(utf8);
  const int size = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  if (const RenderedLine* cached = cache_.Find(text, size)) return *cached;
  // SDL_ttf stops at a NUL byte; what follows it is not part of the line.
  RenderedLine line = Rasterise(text.substr(0, text.find('\0')), size);
  cache_.Insert(std::move(text), size, line);
  return line;
}


void TtfFont::UseAtlas(std::shared_ptr<GlyphAtlas> atlas) {
  if (!atlas) return;
  atlas_ = std::move(atlas);
  atlasFace_ = atlas_->NewFaceId();
}

GlyphFace* TtfFont::Glyphs() {
  if (glyphs_ || glyphsFailed_) return glyphs_.get();
  std::string error;
  glyphs_ = GlyphFace::Open(file_, &error);
  if (!glyphs_) {
    glyphsFailed_ = true;
    Log("font: " + path_ + " draws no text: " + error);
  }
  return glyphs_.get();
}

namespace {
// Whole pixels of a 26.6 value, rounded down (for negative values too).
int FloorPixels(int value) {
  return value >= 0 ? value / 64 : -((-value + 63) / 64);
}
}  // namespace

void TtfFont::AppendRunGlyphs(const std::string& text, int pixelSize, int x, int y, GlyphLine& line) {
  GlyphFace* glyphs = Glyphs();
  if (!glyphs || text.empty()) return;
  const int size = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  const int ascent = Ascent(size);
  struct Placed {
    GlyphAtlas::Entry entry;
    int x;
    int y;
  };
  std::vector<Placed> placed;
  // SDL_ttf starts a line's picture at its leftmost and topmost ink: a first glyph reaching left
  // of the pen, or one rising above the ascent, moves the whole run right or down.
  int minX = 0, minY = 0;
  for (const GlyphFace::Shaped& shaped : glyphs->Shape(text, size)) {
    GlyphAtlas::Entry entry =
        atlas_->Get({atlasFace_, shaped.glyph, size}, [&] { return glyphs->Rasterise(shaped.glyph, size); });
    if (!entry.page) continue;
    const int glyphX = FloorPixels(shaped.penX) + entry.left;
    const int glyphY = FloorPixels(ascent * 64 - shaped.penY) - entry.top;
    minX = std::min(minX, glyphX + GlyphAtlas::kBorder);
    minY = std::min(minY, glyphY + GlyphAtlas::kBorder);
    placed.push_back({std::move(entry), glyphX, glyphY});
  }
  for (Placed& glyph : placed) {
    Texture* texture = glyph.entry.page.get();
    line.glyphs.push_back({texture, glyph.entry.cell, x - minX + glyph.x, y - minY + glyph.y});
    if (std::find_if(line.textures.begin(), line.textures.end(),
                     [&](const TexturePtr& kept) { return kept.get() == texture; }) == line.textures.end())
      line.textures.push_back(std::move(glyph.entry.page));
  }
}

GlyphLine TtfFont::LayOutGlyphs(std::string_view utf8, int pixelSize) {
  GlyphLine line;
  line.generation = glyphGeneration();
  const int size = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  // SDL_ttf stops at a NUL byte; what follows it is not part of the line.
  const std::string text(utf8.substr(0, utf8.find('\0')));
  line.height = LineHeight(size);
  if (text.empty()) return line;
  line.width = MeasureWidth(text, size);
  AppendRunGlyphs(text, size, 0, 0, line);
  return line;
}

}  // namespace platform

// Pixels the renderer can draw. A texture starts as RGBA pixels in memory and is uploaded to the
// GPU by the render device the first time it is drawn, so textures can be created anywhere (loaders,
// tests) without a window. Shared ownership: a texture lives while any sprite or widget holds it,
// which is how sprites already on screen survive their bundle being unloaded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/geometry.h"

namespace platform {

// Pixel rectangle inside a texture, origin top-left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

class Texture {
 public:
  // `rgba` holds width*height*4 bytes, straight (not premultiplied) alpha, top row first.
  static std::shared_ptr<Texture> FromRgba(int width, int height, std::vector<std::uint8_t> rgba,
                                           std::string debugName = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& debugName() const { return debugName_; }
  std::uint64_t id() const { return id_; }  // Unique for the run; never reused.
  // Textures alive now, over every owner (leak checks in tests and benchmarks).
  static std::size_t LiveCount();

  // Pixels still held in memory (empty after the device uploaded them and released the copy).
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // Replaces the pixels (same size or new size); the device re-uploads on the next draw.
  void SetPixels(int width, int height, std::vector<std::uint8_t> rgba);
  // Writes `rgba` (where.width * where.height * 4 bytes, top row first) into the pixels at
  // `where`, clipped to the texture. Once the texture is on the device, only the rectangle that
  // changed since the last upload goes up again, so an atlas page that gains a glyph costs the
  // glyph's bytes, not the page's.
  void UpdateRegion(const PixelRect& where, const std::uint8_t* rgba);
  // Separate changed rectangles kept before they are uploaded as one that covers them all.
  static constexpr std::size_t kMaxDirtyRegions = 32;

  // For the render device only: its handle for this texture, and whether it must upload again:
  // all of it when `dirtyRegions` is empty, else those rectangles.
  void* deviceHandle = nullptr;
  bool needsUpload = true;
  std::vector<PixelRect> dirtyRegions;
  void MarkForFullUpload() {
    needsUpload = true;
    dirtyRegions.clear();
  }
  void ReleasePixelsAfterUpload() {
    pixels_.clear();
    pixels_.shrink_to_fit();
  }

 private:
  Texture() = default;
  int width_ = 0;
  int height_ = 0;
  std::uint64_t id_ = 0;
  std::string debugName_;
  std::vector<std::uint8_t> pixels_;
};

using TexturePtr = std::shared_ptr<Texture>;

// A region of a texture drawn as one picture. Sprites of character layers also know where their
// trimmed pixels sit inside the full canvas they were drawn on.
struct Sprite {
  std::string name;
  TexturePtr texture;
  Rect textureRect;            // Pixel rect inside the texture (x, y from the top-left, y down).
  Vec2 pivot{0.5f, 0.5f};      // Normalised, of the full (untrimmed) size, origin bottom-left.
  Vec2 trimOffset;             // Top-left of the trimmed pixels inside the full canvas, in pixels.
  Vec2 fullSize;               // Size of the untrimmed canvas; equals textureRect size if not trimmed.
  float pixelsPerUnit = 1.0f;  // Reference-resolution units per pixel are 1 / pixelsPerUnit.

  Vec2 size() const { return {textureRect.width, textureRect.height}; }
};

using SpritePtr = std::shared_ptr<Sprite>;

// A sprite covering all of `texture`.
SpritePtr MakeSprite(TexturePtr texture, std::string name = {});

}  // namespace platform

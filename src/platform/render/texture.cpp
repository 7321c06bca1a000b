/*
 * Keeps texture pixels in memory and records what the render device has yet to upload. SetPixels
 * replaces everything and asks for a full upload, while UpdateRegion writes one rectangle and
 * notes it as changed. Two atomic counters shared by all textures hand out ids and count the live
 * ones.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <atomic>

#include "platform/render/render_device.h"

namespace platform {
namespace {
std::atomic<std::uint64_t> nextTextureId{1};
std::atomic<std::size_t> liveTextures{0};
}  // namespace

std::shared_ptr<Texture> Texture::FromRgba(int width, int height, std::vector<std::uint8_t> rgba,
                                           std::string debugName) {
  std::shared_ptr<Texture> texture(new Texture());
  texture->id_ = nextTextureId++;
  ++liveTextures;
  texture->debugName_ = std::move(debugName);
  texture->SetPixels(width, height, std::move(rgba));
  return texture;
}

Texture::~Texture() {
  --liveTextures;
  // A texture without a handle has nothing on the device to release.
  if (deviceHandle) {
    if (IRenderDevice* device = IRenderDevice::Current()) device->ReleaseTexture(*this);
  }
}

std::size_t Texture::LiveCount() {
  return liveTextures.load();
}

void Texture::SetPixels(int width, int height, std::vector<std::uint8_t> rgba) {
  width_ = width;
  height_ = height;
  pixels_ = std::move(rgba);
  // Short input is padded with zero bytes, which are transparent pixels, and long input is cut.
  pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
  MarkForFullUpload();
}

void Texture::UpdateRegion(const PixelRect& where, const std::uint8_t* rgba) {
  const int x0 = std::max(where.x, 0), y0 = std::max(where.y, 0);
  const int x1 = std::min(where.x + where.width, width_), y1 = std::min(where.y + where.height, height_);
  if (x1 <= x0 || y1 <= y0 || rgba == nullptr) return;
  for (int y = y0; y < y1; ++y) {
    // Source rows keep the unclipped width as their stride. With where.x = -2, x0 is 0 and each
    // row starts two pixels in.
    const std::uint8_t* from =
        rgba +
        (static_cast<std::size_t>(y - where.y) * where.width + static_cast<std::size_t>(x0 - where.x)) * 4;
    std::copy(from, from + static_cast<std::size_t>(x1 - x0) * 4,
              pixels_.begin() + static_cast<std::ptrdiff_t>((static_cast<std::size_t>(y) * width_ + x0) * 4));
  }
  const PixelRect changed{x0, y0, x1 - x0, y1 - y0};
  // The device's copy was current until now, so this rectangle is the only difference.
  if (!needsUpload) {
    needsUpload = true;
    dirtyRegions = {changed};
    return;
  }
  if (dirtyRegions.empty()) return;  // The whole texture is due for upload anyway.
  // Glyphs are added along a shelf, each next to the one before: those become one rectangle.
  PixelRect& last = dirtyRegions.back();
  // For example, {0, 0, 8, 10} followed by {8, 0, 6, 12} becomes {0, 0, 14, 12}.
  if (changed.y == last.y && changed.x == last.x + last.width) {
    last.width += changed.width;
    last.height = std::max(last.height, changed.height);
    return;
  }
  dirtyRegions.push_back(changed);
  // The 33rd rectangle collapses the list into one bounding box, which may include unchanged
  // pixels.
  if (dirtyRegions.size() > kMaxDirtyRegions) {
    PixelRect all = dirtyRegions.front();
    for (const PixelRect& r : dirtyRegions) {
      const int ux0 = std::min(all.x, r.x), uy0 = std::min(all.y, r.y);
      const int ux1 = std::max(all.x + all.width, r.x + r.width),
                uy1 = std::max(all.y + all.height, r.y + r.height);
      all = {ux0, uy0, ux1 - ux0, uy1 - uy0};
    }
    dirtyRegions = {all};
  }
}

SpritePtr MakeSprite(TexturePtr texture, std::string name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  // The size is read before the texture is moved into the sprite; a null texture gives a sprite of
  // size zero.
  const float w = texture ? static_cast<float>(texture->width()) : 0.0f;
  const float h = texture ? static_cast<float>(texture->height()) : 0.0f;
  sprite->textureRect = {0, 0, w, h};
  sprite->fullSize = {w, h};
  sprite->texture = std::move(texture);
  return sprite;
}

}  // namespace platform

#include "platform/render/texture.h"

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
  pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
  needsUpload = true;
}

SpritePtr MakeSprite(TexturePtr texture, std::string name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  const float w = texture ? static_cast<float>(texture->width()) : 0.0f;
  const float h = texture ? static_cast<float>(texture->height()) : 0.0f;
  sprite->textureRect = {0, 0, w, h};
  sprite->fullSize = {w, h};
  sprite->texture = std::move(texture);
  return sprite;
}

}  // namespace platform

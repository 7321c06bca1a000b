#include "platform/backend/sdl_render_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <type_traits>

#include "platform/log.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

// The draw list hands its vertex array to SDL unchanged.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, x) == offsetof(SDL_Vertex, position.x));
static_assert(offsetof(DrawVertex, y) == offsetof(SDL_Vertex, position.y));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color.r));
static_assert(offsetof(DrawVertex, a) == offsetof(SDL_Vertex, color.a));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord.x));
static_assert(offsetof(DrawVertex, v) == offsetof(SDL_Vertex, tex_coord.y));
static_assert(std::is_standard_layout_v<DrawVertex>);

namespace {

Uint8 ToByte(float channel) {
  return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// Mesa's software rasteriser (headless runs, CI, machines without a GPU) allocates and frees its
// vertex buffers around every draw call. With glibc's defaults the top of the heap is handed back
// to the kernel at the end of each frame and faulted in again on the next: on a busy frame that
// cost more than the draw calls themselves. Keeping a few megabytes of slack at the top of the
// heap ends it; it also fixes the threshold above which blocks (decoded pictures) are mapped on
// their own, so they go back to the system when freed instead of growing the heap.
void KeepHeapSlackForTheDriver() {
#if defined(__GLIBC__)
  static const bool once = [] {
    constexpr int kTopPadBytes = 8 << 20;
    mallopt(M_TOP_PAD, kTopPadBytes);
    return true;
  }();
  (void)once;
#endif
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer) : renderer_(renderer) {
  KeepHeapSlackForTheDriver();
  // Untextured batches (plain colour fills) blend with straight alpha like textured ones.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderDevice::~SdlRenderDevice() {
  // Textures outlive devices (tests, a recreated window): forget our handles so that the next
  // device uploads them again.
  for (auto& [texture, handle] : uploaded_) {
    SDL_DestroyTexture(handle);
    texture->deviceHandle = nullptr;
    texture->MarkForFullUpload();
  }
  uploaded_.clear();
  if (IRenderDevice::Current() == this) IRenderDevice::SetCurrent(nullptr);
}

int SdlRenderDevice::width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlRenderDevice::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

SDL_Texture* SdlRenderDevice::Prepare(Texture& texture) {
  auto found = uploaded_.find(&texture);
  SDL_Texture* handle = found != uploaded_.end() ? found->second : nullptr;
  if (handle && !texture.needsUpload) return handle;
  if (failedUploads_.count(texture.id())) return nullptr;

  const int w = texture.width(), h = texture.height();
  const auto& pixels = texture.pixels();
  if (w <= 0 || h <= 0 || pixels.size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {
    Log("render: texture " + texture.debugName() + " has no pixels to upload (" + std::to_string(w) + "x" +
        std::to_string(h) + ")");
    failedUploads_.insert(texture.id());
    return nullptr;
  }
  if (handle) {
    int oldW = 0, oldH = 0;
    SDL_QueryTexture(handle, nullptr, nullptr, &oldW, &oldH);
    if (oldW != w || oldH != h) {
      SDL_DestroyTexture(handle);
      handle = nullptr;
      uploaded_.erase(&texture);
    }
  }
  const bool fresh = handle == nullptr;
  if (!handle) {
    handle = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!handle) {
      Log("render: cannot upload texture " + texture.debugName() + " (" + std::to_string(w) + "x" +
          std::to_string(h) + "): " + SDL_GetError());
      failedUploads_.insert(texture.id());
      return nullptr;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    uploaded_[&texture] = handle;
  }
  // A texture already on the device with a few changed rows (an atlas page that gained a
  // glyph) sends only those; anything else sends all of it.
  if (!fresh && !texture.dirtyRegions.empty()) {
    for (const PixelRect& dirty : texture.dirtyRegions) {
      const SDL_Rect rect{dirty.x, dirty.y, dirty.width, dirty.height};
      SDL_UpdateTexture(handle, &rect, pixels.data() + (static_cast<std::size_t>(dirty.y) * w + dirty.x) * 4,
                        w * 4);
      uploadedBytes_ +=
          static_cast<std::uint64_t>(dirty.width) * static_cast<std::uint64_t>(dirty.height) * 4;
    }
  } else {
    SDL_UpdateTexture(handle, nullptr, pixels.data(), w * 4);
    uploadedBytes_ += static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h) * 4;
  }
  texture.deviceHandle = handle;
  texture.needsUpload = false;
  texture.dirtyRegions.clear();
  return handle;
}

std::optional<DrawSource> SdlRenderDevice::Resolve(Texture* texture) {
  if (!texture) {
    if (std::optional<DrawSource> white = pages_.White()) return white;
    return DrawSource{};
  }
  if (!uploaded_.count(texture)) {
    if (std::optional<DrawSource> placed = pages_.Find(*texture)) return placed;
  }
  SDL_Texture* handle = Prepare(*texture);
  if (!handle) return std::nullopt;
  return DrawSource{handle};
}

void SdlRenderDevice::ReleaseTexture(Texture& texture) {
  if (pages_.Release(texture)) return;
  auto found = uploaded_.find(&texture);
  if (found == uploaded_.end()) return;
  SDL_DestroyTexture(found->second);
  uploaded_.erase(found);
  texture.deviceHandle = nullptr;
  texture.MarkForFullUpload();
}

void SdlRenderDevice::Clear(Color color) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
  SDL_RenderClear(renderer_);
}

void SdlRenderDevice::Submit(const DrawList& list) {
  pages_.BeginFrame();
  calls_.Plan(list, [this](Texture* texture) { return Resolve(texture); });
  const auto* vertices = reinterpret_cast<const SDL_Vertex*>(calls_.vertices().data());
  const int* indices = calls_.indices().data();
  bool clipped = false;
  for (const DrawCall& call : calls_.calls()) {
    auto* texture = static_cast<SDL_Texture*>(const_cast<void*>(call.target));
    if (call.clip) {
      const SDL_Rect clip{call.clip->x, call.clip->y, call.clip->width, call.clip->height};
      SDL_RenderSetClipRect(renderer_, &clip);
      clipped = true;
    } else if (clipped) {
      SDL_RenderSetClipRect(renderer_, nullptr);
      clipped = false;
    }
    // Each call hands SDL only its own vertices: SDL checks every vertex it is given, so the
    // whole list for every call would cost calls x vertices.
    SDL_RenderGeometry(renderer_, texture, vertices + call.firstVertex, static_cast<int>(call.vertexCount),
                       indices + call.firstIndex, static_cast<int>(call.indexCount));
  }
  if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
}

std::optional<PixelImage> SdlRenderDevice::ReadPixels(ClipRect region) {
  if (region.width <= 0 || region.height <= 0) {
    Log("render: cannot read back an empty region");
    return std::nullopt;
  }
  PixelImage image;
  image.width = region.width;
  image.height = region.height;
  image.pixels.resize(static_cast<std::size_t>(region.width) * static_cast<std::size_t>(region.height) * 4);
  const SDL_Rect rect{region.x, region.y, region.width, region.height};
  if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), region.width * 4) !=
      0) {
    Log(std::string("render: cannot read back pixels: ") + SDL_GetError());
    return std::nullopt;
  }
  // A frame is an opaque picture; the framebuffer's alpha is a blending by-product.
  for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  return image;
}

void SdlRenderDevice::DrawFrame(const DrawList& list, Color clearColor) {
  SDL_SetRenderTarget(renderer_, nullptr);
  Clear(clearColor);
  Submit(list);
  if (readBackRequested_) {
    readBackRequested_ = false;
    readBack_ = ReadPixels({0, 0, width(), height()});
  } else {
    readBack_.reset();
  }
  SDL_RenderPresent(renderer_);
  ++framesDrawn_;
}

std::optional<PixelImage> SdlRenderDevice::RenderOffscreen(const DrawList& list, Color clearColor,
                                                           ClipRect region) {
  const int w = width(), h = height();
  const int x0 = std::max(region.x, 0), y0 = std::max(region.y, 0);
  const int x1 = std::min(region.x + region.width, w), y1 = std::min(region.y + region.height, h);
  if (x1 <= x0 || y1 <= y0) {
    Log("render: off-screen region " + std::to_string(region.width) + "x" + std::to_string(region.height) +
        " at " + std::to_string(region.x) + "," + std::to_string(region.y) + " lies outside the " +
        std::to_string(w) + "x" + std::to_string(h) + " screen");
    return std::nullopt;
  }
  // Drawn into the back buffer and read from there before anything is presented: the next frame
  // clears and redraws all of it, so nothing shows, and no render-target texture is needed. The
  // frame last shown is kept first, as the buffer no longer holds it.
  SDL_SetRenderTarget(renderer_, nullptr);
  if (!readBack_ && framesDrawn_ > 0) readBack_ = ReadPixels({0, 0, w, h});
  Clear(clearColor);
  Submit(list);
  return ReadPixels({x0, y0, x1 - x0, y1 - y0});
}

std::optional<PixelImage> SdlRenderDevice::ReadLastFrame() {
  if (readBack_) return readBack_;
  if (framesDrawn_ == 0) {
    Log("render: no frame has been drawn yet");
    return std::nullopt;
  }
  // Without a read-back requested beforehand, read what the buffer holds now: exact for the
  // offscreen surface, best effort for a window.
  return ReadPixels({0, 0, width(), height()});
}

}  // namespace platform

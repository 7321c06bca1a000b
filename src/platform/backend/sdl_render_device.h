// The render device over an SDL_Renderer (OpenGL or OpenGL ES 2 through SDL). A frame's batches
// are regrouped into as few SDL_RenderGeometry calls as draw the same picture (draw_calls.h);
// textures are uploaded the first time they are drawn and again only when their pixels change,
// small ones onto shared pages (texture_pages.h), so that most of a frame draws from one or two
// GPU textures.
// Shared by the window and the headless backends.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "platform/backend/texture_pages.h"
#include "platform/render/draw_calls.h"
#include "platform/render/render_device.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class SdlRenderDevice final : public IRenderDevice {
 public:
  // Does not take ownership of `renderer`; the device must be destroyed before it.
  explicit SdlRenderDevice(SDL_Renderer* renderer);
  ~SdlRenderDevice() override;
  SdlRenderDevice(const SdlRenderDevice&) = delete;
  SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

  int width() const override;
  int height() const override;

  void DrawFrame(const DrawList& list, Color clearColor) override;
  std::optional<PixelImage> RenderOffscreen(const DrawList& list, Color clearColor, ClipRect region) override;
  std::optional<PixelImage> ReadLastFrame() override;
  void ReleaseTexture(Texture& texture) override;

  // The next DrawFrame reads its pixels back before showing them; ReadLastFrame returns that copy.
  // A window's buffer is undefined after it was shown, so captures ask for this beforehand.
  void RequestReadBack() { readBackRequested_ = true; }

  // Where `texture` is drawn from (a shared page or a texture of its own), uploading it if
  // needed; null `texture` for plain colour. Nothing if it cannot be uploaded.
  std::optional<DrawSource> Resolve(Texture* texture);
  // An SDL texture of its own for `texture`, uploading it if needed (null if it cannot be
  // uploaded); for textures that do not go on a page.
  SDL_Texture* Prepare(Texture& texture);
  SDL_Renderer* renderer() const { return renderer_; }
  std::uint64_t framesDrawn() const { return framesDrawn_; }
  // Textures this device holds on the GPU now, on pages or of their own.
  std::size_t uploadedCount() const { return uploaded_.size() + pages_.placedCount(); }
  std::size_t pageCount() const { return pages_.pageCount(); }
  // Geometry calls of the frame last drawn (fewer than its batches where they could be joined).
  std::size_t lastCallCount() const { return calls_.calls().size(); }
  // Pixel bytes handed to the GPU since the device was made (whole textures and changed regions).
  std::uint64_t uploadedBytes() const { return uploadedBytes_; }

 private:
  void Submit(const DrawList& list);
  void Clear(Color color);
  std::optional<PixelImage> ReadPixels(ClipRect region);

  SDL_Renderer* renderer_;
  std::uint64_t uploadedBytes_ = 0;
  TexturePages pages_{renderer_, uploadedBytes_};
  std::unordered_map<Texture*, SDL_Texture*> uploaded_;
  std::unordered_set<std::uint64_t> failedUploads_;  // Logged once, not retried every frame.
  DrawCalls calls_;  // The plan of the frame being drawn, its buffers kept from frame to frame.
  std::optional<PixelImage> readBack_;
  bool readBackRequested_ = false;
  std::uint64_t framesDrawn_ = 0;
};

}  // namespace platform

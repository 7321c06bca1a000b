// The seam between the engine and a rendering backend (SDL window or headless offscreen).
// Game code never sees it; the scene builds a DrawList and the app loop hands it over.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/bundle/sprite_bundle.h"
#include "platform/render/draw_list.h"

namespace platform {

// Pixels read back from a frame are straight-alpha RGBA, top row first (PNG codec:
// platform/bundle/png_codec.h).
using PixelImage = RgbaImage;

class IRenderDevice {
 public:
  virtual ~IRenderDevice() = default;

  // The device the engine draws with (null when there is none, e.g. in pure logic tests).
  static IRenderDevice* Current();
  static void SetCurrent(IRenderDevice* device);

  // Size of the drawable area in device pixels.
  virtual int width() const = 0;
  virtual int height() const = 0;

  // Clears, draws every batch of `list`, and shows the frame.
  virtual void DrawFrame(const DrawList& list, Color clearColor) = 0;
  // Draws `list` at the device's size and reads back `region` (device pixels, origin top-left);
  // nothing is shown on screen, and the next frame draws over it.
  virtual std::optional<PixelImage> RenderOffscreen(const DrawList& list, Color clearColor,
                                                    ClipRect region) = 0;
  // The pixels of the frame last shown.
  virtual std::optional<PixelImage> ReadLastFrame() = 0;

  // Called by ~Texture for textures this device uploaded.
  virtual void ReleaseTexture(Texture& texture) = 0;
};

}  // namespace platform

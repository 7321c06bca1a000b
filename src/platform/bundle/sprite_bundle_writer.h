// Writes sprite bundle files (layout in sprite_bundle.h); used by the build's packing tool.
#pragma once

#include <string>
#include <vector>

#include "platform/bundle/png_codec.h"
#include "platform/bundle/sprite_bundle.h"

namespace platform {

struct SpriteToWrite {
  std::string name;
  RgbaImage image;  // the stored (already trimmed) pixels
  float pivot_x = 0.5f;
  float pivot_y = 0.5f;
  int offset_x = 0;
  int offset_y = 0;
  int canvas_width = 0;  // 0 means "the image's own size"
  int canvas_height = 0;
  SpriteEncoding encoding = SpriteEncoding::kPng;
  // For kPng: kFast for big opaque pictures the build draws many of (the level scenes), where the
  // default's time matters more than its smaller file.
  PngCompression compression = PngCompression::kSmall;
};

// Writes the bundle atomically. Fails (with a one-line `error`) on duplicate or empty names,
// images whose pixel count does not match their size, or a file that cannot be written.
bool WriteSpriteBundle(const std::string& path, const std::vector<SpriteToWrite>& sprites,
                       std::string* error = nullptr);

}  // namespace platform

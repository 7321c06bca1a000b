// Packing generated pictures into the game's sprite bundles: trimming a picture to its visible
// pixels (keeping where they sat on the full canvas) and writing the two bundle families,
// "item/<name>" (one sprite each) and "thumb/<atlas>" (many sprites).
#pragma once

#include <string>
#include <vector>

#include "platform/bundle/png_codec.h"
#include "platform/bundle/sprite_bundle.h"

namespace pack {

struct Trimmed {
  platform::RgbaImage pixels;  // at least 1x1
  int offset_x = 0;
  int offset_y = 0;
};

// Cuts away fully transparent rows and columns. A picture with no visible pixel becomes one
// transparent pixel at the origin.
Trimmed TrimToVisible(const platform::RgbaImage& image);

struct NamedImage {
  std::string name;
  platform::RgbaImage image;  // the full, untrimmed picture
  platform::PngCompression compression = platform::PngCompression::kSmall;
};

// "<data>/item/<lower-case name>.bytes" and "<data>/thumb/<lower-case atlas>.bytes".
std::string ItemBundlePath(const std::string& data_dir, const std::string& sprite_name);
std::string AtlasBundlePath(const std::string& data_dir, const std::string& atlas);

// Writes one item bundle holding the trimmed picture under its own name. The sprite keeps the
// full canvas size and its offset in it; its pivot is the canvas centre.
bool WriteItemBundle(const std::string& data_dir, const NamedImage& sprite, std::string* error);
// Writes an atlas bundle with every picture trimmed the same way.
bool WriteAtlasBundle(const std::string& data_dir, const std::string& atlas,
                      const std::vector<NamedImage>& sprites, std::string* error);

// Rewrites a packed bundle so the named sprites are stored as raw RGBA rows instead of PNG:
// the few big pictures the launch waits for are then read rather than inflated. Raw costs four
// bytes a pixel on disk, so it is kept for those few. Every sprite keeps its pixels, size, offset,
// canvas and pivot; sprites already raw stay raw. Fails without touching the file if the bundle
// cannot be read, a sprite does not decode or a named sprite is not in it.
bool StoreSpritesRaw(const std::string& bundle_file, const std::vector<std::string>& names,
                     std::string* error);

}  // namespace pack

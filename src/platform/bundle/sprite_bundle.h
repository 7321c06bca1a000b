// Sprite bundles: one indexed file holding named sprites, read from the game's data folder.
// Opening a bundle reads only its sprite table; pixels are decoded one sprite at a time.
//
// File layout (all integers little-endian):
//   header   "ATBN", u32 version (1), u32 sprite count, u32 table size in bytes
//   table    per sprite: u16 name length, name bytes (UTF-8), u32 width, u32 height,
//            f32 pivot x, f32 pivot y (in units of the stored size, from its top-left; the
//            packer puts it on the centre of the full canvas, so it may lie outside 0..1),
//            i32 offset x, i32 offset y (top-left of the stored pixels on the canvas),
//            u32 canvas width, u32 canvas height, u8 encoding, u64 payload offset, u64 payload size
//   payloads PNG files or raw RGBA rows, at the offsets the table gives
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class SpriteEncoding : std::uint8_t { kRawRgba = 0, kPng = 1 };

// Straight (not premultiplied) 8-bit RGBA, rows top to bottom, no padding.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes
};

struct SpriteEntry {
  std::string name;
  int width = 0;  // size of the stored (trimmed) pixels
  int height = 0;
  float pivot_x = 0.5f;
  float pivot_y = 0.5f;
  int offset_x = 0;  // where the stored pixels sit on the full canvas
  int offset_y = 0;
  int canvas_width = 0;  // the untrimmed picture (for character layers the body canvas)
  int canvas_height = 0;
  SpriteEncoding encoding = SpriteEncoding::kPng;
  std::uint64_t payload_offset = 0;
  std::uint64_t payload_size = 0;
};

struct SpriteBundle {
  std::string path;
  std::vector<SpriteEntry> sprites;  // in file order; names are unique

  // Null when the bundle has no sprite of that name.
  const SpriteEntry* Find(std::string_view name) const;
};

inline constexpr std::uint32_t kSpriteBundleVersion = 1;
// Largest side a stored sprite may have; anything bigger is treated as a damaged file.
inline constexpr int kMaxSpriteSide = 8192;

// Reads the sprite table of the bundle file. A missing, truncated or foreign file logs one line
// naming the file and yields nothing; no length in the file is trusted beyond the file's size.
std::optional<SpriteBundle> ReadSpriteBundle(const std::string& path);

// Decodes one sprite of a bundle opened by ReadSpriteBundle. A payload that does not decode to
// the size the table gives logs one line and yields nothing.
std::optional<RgbaImage> DecodeSprite(const SpriteBundle& bundle, const SpriteEntry& entry);
std::optional<RgbaImage> DecodeSprite(const SpriteBundle& bundle, std::string_view name);

}  // namespace platform

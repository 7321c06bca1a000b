// In-memory PNG encoding and decoding of straight-alpha RGBA images.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/bundle/sprite_bundle.h"

namespace platform {

// How hard the encoder works on the size of the file.
enum class PngCompression {
  // zlib's default level with the best filter chosen per row: photos and packed sprites, kept.
  kSmall,
  // zlib level 1 with the Sub filter on every row: about a fifth of the time for a screen-sized
  // frame at a somewhat larger file; playthrough screenshots, written many per run.
  kFast,
};

std::optional<std::vector<std::uint8_t>> EncodePng(const RgbaImage& image, std::string* error = nullptr,
                                                   PngCompression compression = PngCompression::kSmall);

// Refuses (without allocating pixels) a PNG whose header is larger than `max_side` either way,
// or, when `expect_width`/`expect_height` are given, of any other size.
std::optional<RgbaImage> DecodePng(const std::uint8_t* data, std::size_t size, int max_side,
                                   std::string* error = nullptr, int expect_width = 0, int expect_height = 0);

// Reads a PNG file from disk (tool side: the generator's output).
std::optional<RgbaImage> ReadPngFile(const std::string& path, std::string* error = nullptr);
// Encodes and writes atomically (see WriteFileAtomic): the file appears whole or not at all.
bool WritePngFile(const std::string& path, const RgbaImage& image, std::string* error = nullptr,
                  PngCompression compression = PngCompression::kSmall);

}  // namespace platform

// In-memory PNG encoding and decoding of straight-alpha RGBA images.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/bundle/sprite_bundle.h"

namespace platform {

std::optional<std::vector<std::uint8_t>> EncodePng(const RgbaImage& image, std::string* error = nullptr);

// Refuses (without allocating pixels) a PNG whose header is larger than `max_side` either way,
// or, when `expect_width`/`expect_height` are given, of any other size.
std::optional<RgbaImage> DecodePng(const std::uint8_t* data, std::size_t size, int max_side,
                                   std::string* error = nullptr, int expect_width = 0, int expect_height = 0);

// Reads a PNG file from disk (tool side: the generator's output).
std::optional<RgbaImage> ReadPngFile(const std::string& path, std::string* error = nullptr);
bool WritePngFile(const std::string& path, const RgbaImage& image, std::string* error = nullptr);

}  // namespace platform

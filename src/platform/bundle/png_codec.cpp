#include "platform/bundle/png_codec.h"

#include <png.h>

#include <cstring>

#include "platform/fs/file_io.h"

namespace platform {
namespace {

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodePng(const RgbaImage& image, std::string* error) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    SetError(error, "image size does not match its pixels");
    return std::nullopt;
  }
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, nullptr)) {
    SetError(error, std::string("png encode: ") + png.message);
    png_image_free(&png);
    return std::nullopt;
  }
  std::vector<std::uint8_t> out(size);
  if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
    SetError(error, std::string("png encode: ") + png.message);
    png_image_free(&png);
    return std::nullopt;
  }
  out.resize(size);
  return out;
}

std::optional<RgbaImage> DecodePng(const std::uint8_t* data, std::size_t size, int max_side,
                                   std::string* error, int expect_width, int expect_height) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, data, size)) {
    SetError(error, std::string("not a PNG: ") + png.message);
    png_image_free(&png);
    return std::nullopt;
  }
  if (png.width == 0 || png.height == 0 || png.width > static_cast<png_uint_32>(max_side) ||
      png.height > static_cast<png_uint_32>(max_side)) {
    SetError(error,
             "PNG of " + std::to_string(png.width) + "x" + std::to_string(png.height) + " is out of range");
    png_image_free(&png);
    return std::nullopt;
  }
  if ((expect_width > 0 && png.width != static_cast<png_uint_32>(expect_width)) ||
      (expect_height > 0 && png.height != static_cast<png_uint_32>(expect_height))) {
    SetError(error, "pixels are " + std::to_string(png.width) + "x" + std::to_string(png.height) +
                        ", expected " + std::to_string(expect_width) + "x" + std::to_string(expect_height));
    png_image_free(&png);
    return std::nullopt;
  }
  png.format = PNG_FORMAT_RGBA;
  RgbaImage image;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.pixels.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
    SetError(error, std::string("damaged PNG: ") + png.message);
    png_image_free(&png);
    return std::nullopt;
  }
  return image;
}

std::optional<RgbaImage> ReadPngFile(const std::string& path, std::string* error) {
  std::string read_error;
  auto bytes = ReadFileBytes(path, &read_error);
  if (!bytes) {
    SetError(error, read_error);
    return std::nullopt;
  }
  std::string decode_error;
  auto image = DecodePng(bytes->data(), bytes->size(), kMaxSpriteSide, &decode_error);
  if (!image) SetError(error, path + ": " + decode_error);
  return image;
}

bool WritePngFile(const std::string& path, const RgbaImage& image, std::string* error) {
  std::string encode_error;
  auto png = EncodePng(image, &encode_error);
  if (!png) {
    SetError(error, path + ": " + encode_error);
    return false;
  }
  FileResult result = WriteFileAtomic(path, *png);
  if (!result) SetError(error, result.error);
  return result.ok;
}

}  // namespace platform

/*
 * Converts between RGBA pixels in memory and PNG bytes, with file helpers that put the path in
 * front of codec errors. Small encoding and all decoding use libpng's simplified interface, which
 * returns failures as a status and a message. Fast encoding uses the full interface, where an
 * error jumps out of the library, so that part is kept in a function of its own while EncodePng
 * owns the output and the error text. Failures come back as an empty optional or false, with the
 * reason in the caller's string.
 */
#include "platform/bundle/png_codec.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "platform/fs/error_out.h"
#include "platform/fs/file_io.h"

namespace platform {
namespace {

// libpng reports errors by longjmp; the message goes into the buffer given as its error pointer.
struct PngErrorText {
  char text[200] = "";
};

// libpng requires its error handler not to return. The message is copied into the caller's buffer
// first, cut to fit, because it has to outlast the jump and the encoder's destruction.
[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
  auto* error = static_cast<PngErrorText*>(png_get_error_ptr(png));
  std::snprintf(error->text, sizeof error->text, "%s", message ? message : "unknown error");
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

void AppendToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  // A C++ exception must not travel through libpng's C frames, so running out of memory is turned
  // into a libpng error and takes the same way out as the others.
  try {
    out->insert(out->end(), data, data + length);
  } catch (const std::bad_alloc&) {
    png_error(png, "out of memory");
  }
}

void FlushNothing(png_structp) {}

// The fast encoding through libpng's full interface, which alone sets the zlib level and filter.
// Everything a longjmp out of libpng could skip lives in the caller, so nothing here needs a
// destructor to run.
bool EncodeFastInto(const RgbaImage& image, std::vector<std::uint8_t>& out, PngErrorText& error) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, OnPngWarning);
  if (!png) {
    std::snprintf(error.text, sizeof error.text, "cannot start the encoder");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    std::snprintf(error.text, sizeof error.text, "cannot start the encoder");
    return false;
  }
  // setjmp returns 0 when first called, and the encoding goes on below. An error in a later libpng
  // call comes back here with a nonzero value, and the encoder is freed at this one place. It has
  // to stand before the first call that can fail in that way.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, AppendToVector, FlushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // As the simple interface marks its files, so both encodings decode alike.
  png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
  // Level and filter must be set before the rows are written. Sub stores each byte as its
  // difference from the same channel of the pixel to the left, which costs little to compute.
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_write_info(png, info);
  const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y) {
    png_write_row(png, image.pixels.data() + static_cast<std::size_t>(y) * stride);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodePng(const RgbaImage& image, std::string* error,
                                                   PngCompression compression) {
  // Both encoders read width * height * 4 bytes without knowing the buffer's length, so this test
  // keeps them inside it. A 2x3 image must hold exactly 24 bytes.
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    SetError(error, "image size does not match its pixels");
    return std::nullopt;
  }
  if (compression == PngCompression::kFast) {
    std::vector<std::uint8_t> out;
    // Level 1 of a screen lands well under half the raw size; one reservation avoids most regrowth.
    out.reserve(image.pixels.size() / 4);
    PngErrorText encodeError;
    if (!EncodeFastInto(image, out, encodeError)) {
      SetError(error, std::string("png encode: ") + encodeError.text);
      return std::nullopt;
    }
    return out;
  }
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With no buffer given, libpng only reports the size needed. The image is therefore compressed
  // twice, in return for an allocation that fits.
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
  // The second call sets size to the bytes really written, so the vector is cut to that.
  out.resize(size);
  return out;
}

std::optional<RgbaImage> DecodePng(const std::uint8_t* data, std::size_t size, int max_side,
                                   std::string* error, int expect_width, int expect_height) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  // Only the header is read here, so the size checks below come before any pixel memory is taken.
  if (!png_image_begin_read_from_memory(&png, data, size)) {
    SetError(error, std::string("not a PNG: ") + png.message);
    png_image_free(&png);
    return std::nullopt;
  }
  // max_side itself is still accepted. It must not be negative, as the cast would turn it into a
  // huge limit.
  if (png.width == 0 || png.height == 0 || png.width > static_cast<png_uint_32>(max_side) ||
      png.height > static_cast<png_uint_32>(max_side)) {
    SetError(error,
             "PNG of " + std::to_string(png.width) + "x" + std::to_string(png.height) + " is out of range");
    png_image_free(&png);
    return std::nullopt;
  }
  // Each expected side is checked on its own, and 0 leaves that side free.
  if ((expect_width > 0 && png.width != static_cast<png_uint_32>(expect_width)) ||
      (expect_height > 0 && png.height != static_cast<png_uint_32>(expect_height))) {
    SetError(error, "pixels are " + std::to_string(png.width) + "x" + std::to_string(png.height) +
                        ", expected " + std::to_string(expect_width) + "x" + std::to_string(expect_height));
    png_image_free(&png);
    return std::nullopt;
  }
  // Asks for 8-bit RGBA whatever the file stores. It must be set before PNG_IMAGE_SIZE, which
  // works out the buffer size from it: 4 bytes a pixel.
  png.format = PNG_FORMAT_RGBA;
  RgbaImage image;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.pixels.resize(PNG_IMAGE_SIZE(png));
  // A row stride of 0 means tightly packed rows, top row first, the layout EncodePng expects.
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
  // The sprite limit applies to files read here, so a larger PNG is refused even though DecodePng
  // could take it with a higher max_side.
  auto image = DecodePng(bytes->data(), bytes->size(), kMaxSpriteSide, &decode_error);
  if (!image) SetError(error, path + ": " + decode_error);
  return image;
}

bool WritePngFile(const std::string& path, const RgbaImage& image, std::string* error,
                  PngCompression compression) {
  std::string encode_error;
  auto png = EncodePng(image, &encode_error, compression);
  if (!png) {
    SetError(error, path + ": " + encode_error);
    return false;
  }
  // The file is touched only once encoding has succeeded, so a failed encode leaves an existing
  // file as it was.
  FileResult result = WriteFileAtomic(path, *png);
  if (!result) SetError(error, result.error);
  return result.ok;
}

}  // namespace platform

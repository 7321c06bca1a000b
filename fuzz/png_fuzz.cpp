// PNG bytes of any kind: the decoder refuses them or gives an image of the size its header says,
// within the side limit, and that image encodes and decodes to the same pixels.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/bundle/png_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::SilenceLog();
  constexpr int kMaxSide = 512;
  std::string error;
  auto image = platform::DecodePng(data, size, kMaxSide, &error);
  if (!image) return 0;
  if (image->width < 1 || image->height < 1 || image->width > kMaxSide || image->height > kMaxSide ||
      image->pixels.size() != static_cast<std::size_t>(image->width) * image->height * 4) {
    std::abort();
  }
  auto png = platform::EncodePng(*image);
  if (!png) std::abort();
  auto again = platform::DecodePng(png->data(), png->size(), kMaxSide);
  if (!again || again->pixels != image->pixels) std::abort();
  return 0;
}

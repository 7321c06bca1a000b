// The device joins batches of one texture into fewer calls; what overlaps must still be drawn in
// the order of the list.
#include "platform/backend/sdl_render_device.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "platform/backend/headless.h"
#include "support/draw_quads.h"
#include "support/pixels.h"

namespace platform {
namespace {

using testsupport::AddRect;
using testsupport::PixelAt;
using testsupport::Rgba;

TexturePtr Solid(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return Texture::FromRgba(1, 1, {r, g, b, 255}, "solid");
}

TEST(SdlRenderDeviceTest, JoinedBatchesDrawTheSamePictureAsTheList) {
  BackendOptions options;
  options.headless = true;
  options.width = 64;
  options.height = 48;
  std::string error;
  auto backend = HeadlessBackend::Open(options, &error);
  ASSERT_TRUE(backend) << error;
  IRenderDevice::SetCurrent(&backend->device());
  {
    const TexturePtr red = Solid(255, 0, 0), green = Solid(0, 255, 0), blue = Solid(0, 0, 255);
    DrawList list;
    AddRect(list, red.get(), 0, 0, 10, 10);     // Joined by the red quad at the far right.
    AddRect(list, green.get(), 20, 0, 20, 20);  //
    AddRect(list, red.get(), 30, 10, 20, 20);   // Over the green one: must stay above it.
    AddRect(list, blue.get(), 0, 30, 10, 10);   //
    AddRect(list, red.get(), 54, 0, 10, 10);    // Apart from everything: joins the first call.
    AddRect(list, green.get(), 0, 38, 20, 10);  // Over the blue one: must stay above it.

    SdlRenderDevice& device = backend->device();
    device.RequestReadBack();
    device.DrawFrame(list, {0, 0, 0, 1});
    EXPECT_LT(device.lastCallCount(), list.batches().size());
    auto frame = device.ReadLastFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(PixelAt(*frame, 5, 5), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(*frame, 25, 5), (Rgba{0, 255, 0, 255})) << "green where nothing covers it";
    EXPECT_EQ(PixelAt(*frame, 35, 15), (Rgba{255, 0, 0, 255})) << "red stays over green";
    EXPECT_EQ(PixelAt(*frame, 5, 35), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(PixelAt(*frame, 5, 42), (Rgba{0, 255, 0, 255})) << "green stays over blue";
    EXPECT_EQ(PixelAt(*frame, 58, 5), (Rgba{255, 0, 0, 255}));
  }
  IRenderDevice::SetCurrent(nullptr);
}

}  // namespace
}  // namespace platform

/*
 * Draws small lists into the fixture's 64x48 headless backend and checks the result pixel by
 * pixel, along with texture lifetime, timing and option handling. In a drawing test a DrawList
 * goes to DrawFrame, ReadLastFrame brings the picture back, and single pixels are compared with
 * values worked out from the quads. Textures are uploaded lazily by DrawFrame, so upload state is
 * checked after a draw, not after creation. Lists hold plain texture pointers, so the TexturePtr
 * beside a list must live as long as the list is drawn.
 */
#include "platform/backend/headless.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "headless_device_fixture.h"
#include "platform/bundle/png_codec.h"
#include "platform/render/draw_list.h"
#include "support/draw_quads.h"
#include "support/log_capture.h"
#include "support/pixels.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

using testsupport::AddRect;
using testsupport::PixelAt;
using testsupport::Rgba;

// Allows each channel to be off by 2, because blending 0.5 * 255 = 127.5 may round either way. The
// non-fatal EXPECT reports every wrong channel, not just the first.
void ExpectNear(const Rgba& got, const Rgba& want, const char* where) {
  for (int c = 0; c < 4; ++c) EXPECT_NEAR(got[c], want[c], 2) << where << " channel " << c;
}

// A 2x2 texture: red, green / blue, half-transparent white.
TexturePtr Checker() {
  return Texture::FromRgba(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128},
                           "checker");
}

using HeadlessBackendTest = HeadlessDeviceTest;

TEST_F(HeadlessBackendTest, DrawsAKnownFrameAndSavesItAsPng) {
  EXPECT_EQ(backend_->screenWidth(), 64);
  EXPECT_EQ(backend_->screenHeight(), 48);
  EXPECT_NE(backend_->rendererName(), "");

  auto texture = Checker();
  DrawList list;
  AddRect(list, nullptr, 0, 0, 16, 16, {1, 0, 0, 1});                  // Opaque red fill.
  // Blue becomes 0.5 * 255 + 0.5 * 0, about 128, while alpha ends at 0.5 + 0.5 * 1 = 1, so the
  // frame stays opaque.
  AddRect(list, nullptr, 16, 0, 16, 16, {0, 0, 1, 0.5f});              // Half blue over the clear colour.
  AddRect(list, texture.get(), 32, 0, 32, 32, {1, 1, 1, 1});           // Texture scaled 16x.
  AddRect(list, texture.get(), 0, 32, 16, 16, {0.5f, 0.5f, 0.5f, 1});  // Tinted texture.
  backend_->device().RequestReadBack();
  backend_->device().DrawFrame(list, {0, 0, 0, 1});

  auto frame = backend_->device().ReadLastFrame();
  ASSERT_TRUE(frame);
  ASSERT_EQ(frame->width, 64);
  ASSERT_EQ(frame->height, 48);
  ExpectNear(PixelAt(*frame, 8, 8), {255, 0, 0, 255}, "red fill");
  ExpectNear(PixelAt(*frame, 24, 8), {0, 0, 128, 255}, "half blue over black");
  // Texel centres of the magnified texture; top row of the texture is drawn at the top.
  ExpectNear(PixelAt(*frame, 36, 4), {255, 0, 0, 255}, "top-left texel");
  // Each texel covers 16 pixels, and the sampled points lie in the outer half of their texel. Here
  // (60.5 - 32) / 16 = 1.78 is past the texel centre at 1.5, so even linear filtering mixes in no
  // neighbour.
  ExpectNear(PixelAt(*frame, 60, 4), {0, 255, 0, 255}, "top-right texel");
  ExpectNear(PixelAt(*frame, 36, 28), {0, 0, 255, 255}, "bottom-left texel");
  // The texel's alpha of 128 scales its colour once: 255 * 128 / 255 = 128. Were the pixels taken
  // as premultiplied, this would read 255.
  ExpectNear(PixelAt(*frame, 60, 28), {128, 128, 128, 255}, "straight-alpha white over black");
  ExpectNear(PixelAt(*frame, 2, 34), {128, 0, 0, 255}, "tinted texel");
  ExpectNear(PixelAt(*frame, 40, 44), {0, 0, 0, 255}, "clear colour");

  testsupport::TempDir dir;
  const std::string path = dir.str() + "/frame.png";
  // PNG is lossless, so the round trip is compared byte for byte rather than with ExpectNear's
  // tolerance.
  ASSERT_TRUE(WritePngFile(path, *frame));
  auto decoded = ReadPngFile(path);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 64);
  EXPECT_EQ(decoded->pixels, frame->pixels);
}

TEST_F(HeadlessBackendTest, ClipRectLimitsABatch) {
  DrawList list;
  // The quad covers the whole screen, so only the clip can leave x = 20 black. The clip is popped
  // before drawing, which means the batch has to carry the rectangle that was in force when the
  // quad was added.
  list.PushClip({0, 0, 10, 48});
  AddRect(list, nullptr, 0, 0, 64, 48, {0, 1, 0, 1});
  list.PopClip();
  backend_->device().RequestReadBack();
  backend_->device().DrawFrame(list, {0, 0, 0, 1});
  auto frame = backend_->device().ReadLastFrame();
  ASSERT_TRUE(frame);
  ExpectNear(PixelAt(*frame, 5, 20), {0, 255, 0, 255}, "inside the clip");
  ExpectNear(PixelAt(*frame, 20, 20), {0, 0, 0, 255}, "outside the clip");
}

TEST_F(HeadlessBackendTest, OffscreenRenderReadsARegionAndLeavesTheScreenAlone) {
  DrawList screen;
  AddRect(screen, nullptr, 0, 0, 64, 48, {0, 0, 1, 1});
  backend_->device().DrawFrame(screen, {0, 0, 0, 1});

  DrawList photo;
  AddRect(photo, nullptr, 10, 10, 10, 10, {1, 1, 0, 1});
  // The quad is placed in full-target coordinates and the region only selects what is returned.
  // Region pixel (6, 6) is target pixel (11, 11), inside the quad, while (0, 0) is (5, 5), outside
  // it.
  auto region = backend_->device().RenderOffscreen(photo, {1, 1, 1, 1}, {5, 5, 20, 10});
  ASSERT_TRUE(region);
  EXPECT_EQ(region->width, 20);
  EXPECT_EQ(region->height, 10);
  ExpectNear(PixelAt(*region, 0, 0), {255, 255, 255, 255}, "clear colour of the target");
  ExpectNear(PixelAt(*region, 6, 6), {255, 255, 0, 255}, "the quad, offset by the region");

  // No read-back was requested before the screen was drawn, yet the frame must still be readable.
  // Pixel (12, 12) lies inside the yellow quad's area, so it would show any spill from the
  // offscreen pass.
  auto frame = backend_->device().ReadLastFrame();
  ASSERT_TRUE(frame);
  ExpectNear(PixelAt(*frame, 12, 12), {0, 0, 255, 255}, "screen unchanged");
}

TEST_F(HeadlessBackendTest, OffscreenRegionOutsideTheScreenIsRefusedWithALogLine) {
  testsupport::LogCapture log;
  DrawList list;
  // The first region starts beyond the 64x48 target and the second is empty; both must give an
  // empty result. The log check needs at least one line from the two calls together.
  EXPECT_FALSE(backend_->device().RenderOffscreen(list, {0, 0, 0, 1}, {100, 100, 10, 10}));
  EXPECT_FALSE(backend_->device().RenderOffscreen(list, {0, 0, 0, 1}, {0, 0, 0, 0}));
  EXPECT_FALSE(log.lines().empty());
}

TEST_F(HeadlessBackendTest, ChangedPixelsAreUploadedAgain) {
  auto texture = Texture::FromRgba(1, 1, {255, 0, 0, 255}, "one");
  DrawList list;
  AddRect(list, texture.get(), 0, 0, 64, 48, {1, 1, 1, 1});
  backend_->device().RequestReadBack();
  backend_->device().DrawFrame(list, {0, 0, 0, 1});
  // DrawFrame did the upload: it cleared the flag and gave the texture a device handle.
  EXPECT_FALSE(texture->needsUpload);
  EXPECT_NE(texture->deviceHandle, nullptr);
  ExpectNear(PixelAt(*backend_->device().ReadLastFrame(), 30, 30), {255, 0, 0, 255}, "first upload");

  // The list still points to the same Texture, so it can be drawn again unchanged. Going from 1x1
  // to 2x1 means the old device storage no longer fits, and both new texels are green so that the
  // sampled position does not matter.
  texture->SetPixels(2, 1, {0, 255, 0, 255, 0, 255, 0, 255});
  backend_->device().RequestReadBack();
  backend_->device().DrawFrame(list, {0, 0, 0, 1});
  ExpectNear(PixelAt(*backend_->device().ReadLastFrame(), 30, 30), {0, 255, 0, 255},
             "re-upload at a new size");
}

TEST_F(HeadlessBackendTest, ATextureWithoutPixelsIsSkippedAndLoggedOnce) {
  testsupport::LogCapture log;
  auto empty = Texture::FromRgba(0, 0, {}, "empty");
  DrawList list;
  AddRect(list, empty.get(), 0, 0, 10, 10, {1, 1, 1, 1});
  AddRect(list, nullptr, 20, 0, 10, 10, {1, 0, 0, 1});
  // Two frames are drawn with the same empty texture, so the single expected log line shows that
  // the report is made once per texture, not once per frame.
  backend_->device().DrawFrame(list, {0, 0, 0, 1});
  backend_->device().RequestReadBack();
  backend_->device().DrawFrame(list, {0, 0, 0, 1});
  EXPECT_EQ(log.lines().size(), 1u);
  ExpectNear(PixelAt(*backend_->device().ReadLastFrame(), 25, 5), {255, 0, 0, 255},
             "later batches still drawn");
}

TEST_F(HeadlessBackendTest, TexturesOutliveTheDeviceAndUploadAgainOnTheNext) {
  auto texture = Texture::FromRgba(1, 1, {0, 255, 0, 255}, "survivor");
  DrawList list;
  AddRect(list, texture.get(), 0, 0, 64, 48, {1, 1, 1, 1});
  backend_->device().DrawFrame(list, {0, 0, 0, 1});
  // The current device is cleared before the backend goes, in the fixture's own order, so that the
  // global pointer never refers to a destroyed device. Destroying the backend must also reset the
  // texture's handle and mark it for upload.
  IRenderDevice::SetCurrent(nullptr);
  backend_.reset();
  EXPECT_EQ(texture->deviceHandle, nullptr);
  EXPECT_TRUE(texture->needsUpload);

  // Opens a second backend through the fixture, so the usual TearDown closes it. The list is
  // reused as it is, and the texture's pixels must have been kept on the CPU side to be uploaded
  // again.
  SetUp();
  backend_->device().RequestReadBack();
  backend_->device().DrawFrame(list, {0, 0, 0, 1});
  ExpectNear(PixelAt(*backend_->device().ReadLastFrame(), 30, 30), {0, 255, 0, 255},
             "drawn by the new device");
}

TEST_F(HeadlessBackendTest, TimingIsOneSixtiethPerFrame) {
  // The step is fixed and does not follow real time, however fast the loop runs: 120 frames of
  // 1/60 s make exactly the 2 seconds checked below.
  for (int i = 0; i < 120; ++i) {
    FrameTiming timing = backend_->NextFrameTiming();
    EXPECT_FLOAT_EQ(timing.gameDelta, 1.0f / 60.0f);
    EXPECT_DOUBLE_EQ(timing.realDelta, 1.0 / 60.0);
  }
  EXPECT_EQ(backend_->clock().frames(), 120u);
  EXPECT_DOUBLE_EQ(backend_->clock().seconds(), 2.0);
}

TEST_F(HeadlessBackendTest, DpiOverrideIsReported) {
  EXPECT_GT(backend_->dpi(), 0);
  // Closes the fixture's backend before another is opened. TearDown runs again after the test,
  // which works because it accepts a null backend_.
  TearDown();
  backend_.reset();
  BackendOptions options;
  options.headless = true;
  options.width = 32;
  options.height = 32;
  options.dpiOverride = 160;
  auto backend = CreateBackend(options, nullptr);
  ASSERT_TRUE(backend);
  EXPECT_TRUE(backend->isHeadless());
  EXPECT_FLOAT_EQ(backend->dpi(), 160);
}

}  // namespace
}  // namespace platform

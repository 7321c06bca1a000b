#include "platform/backend/sdl_window.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/draw_list.h"

namespace platform {
namespace {

// The desktop backend's code path, run on the offscreen driver (no display needed).
TEST(SdlWindowBackendTest, OpensDrawsAndKeepsRealTimeWithinBounds) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  BackendOptions options;
  options.width = 200;
  options.height = 100;
  options.dpiOverride = 144;
  std::string error;
  auto backend = CreateBackend(options, &error);
  ASSERT_TRUE(backend) << error;
  EXPECT_FALSE(backend->isHeadless());
  EXPECT_EQ(backend->screenWidth(), 200);
  EXPECT_EQ(backend->screenHeight(), 100);
  EXPECT_FLOAT_EQ(backend->dpi(), 144);

  for (int i = 0; i < 3; ++i) {
    FrameTiming timing = backend->NextFrameTiming();
    EXPECT_GT(timing.gameDelta, 0);
    EXPECT_LE(timing.gameDelta, 1.0f / 3.0f);  // A stall never becomes a huge game step.
    BackendEvents events;
    backend->PollEvents(events);
    DrawList list;
    const Vec2 corners[4] = {{0, 0}, {200, 0}, {200, 100}, {0, 100}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.AddQuad(nullptr, corners, uvs, {0, 1, 0, 1});
    backend->device().DrawFrame(list, Color::Black());
    backend->EndFrame(i != 1);  // An undrawn frame waits out the rest of its 1/60 s.
  }
  auto frame = backend->device().ReadLastFrame();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->pixels[1], 255);
}

}  // namespace
}  // namespace platform

#include "platform/input/text_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/backend/headless.h"

namespace platform {
namespace {

TEST(TextInputHostTest, StartsAndStopsTheImeOnlyWhileAFieldWantsIt) {
  // Without a backend it only keeps the state.
  TextInputHost::Start({10, 10, 200, 40});
  EXPECT_TRUE(TextInputHost::IsActive());
  TextInputHost::Stop();
  EXPECT_FALSE(TextInputHost::IsActive());

  BackendOptions options;
  options.headless = true;
  options.width = 320;
  options.height = 240;
  auto backend = HeadlessBackend::Open(options, nullptr);
  ASSERT_TRUE(backend);
  EXPECT_FALSE(SDL_IsTextInputActive());  // Not on by default once a window is up.
  TextInputHost::Start({10, 10, 200, 40});
  EXPECT_FALSE(SDL_IsTextInputActive());  // Only the engine's backend does the work...
  TextInputHost::Stop();
  TextInputHost::SetService(backend.get());  // ...as the engine installs it.
  TextInputHost::Start({10, 10, 200, 40});
  EXPECT_TRUE(TextInputHost::IsActive());
  EXPECT_TRUE(SDL_IsTextInputActive());
  TextInputHost::Stop();
  EXPECT_FALSE(TextInputHost::IsActive());
  EXPECT_FALSE(SDL_IsTextInputActive());
  TextInputHost::SetService(nullptr);
}

}  // namespace
}  // namespace platform

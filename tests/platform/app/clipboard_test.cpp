/*
 * Checks that multi-byte text comes back from the clipboard unchanged, first with no backend set
 * and then through a headless one.
 */
#include "platform/app/clipboard.h"

#include <gtest/gtest.h>

#include "platform/backend/headless.h"

namespace platform {
namespace {

TEST(ClipboardTest, RoundTripsUtf8WithAndWithoutAWindow) {
  ASSERT_TRUE(Clipboard::Set("联系我们 contact@example.com"));
  EXPECT_EQ(Clipboard::Get(), "联系我们 contact@example.com");

  BackendOptions options;
  options.headless = true;
  options.width = 64;
  options.height = 64;
  auto backend = HeadlessBackend::Open(options, nullptr);
  ASSERT_TRUE(backend);
  Clipboard::SetBackend(backend.get());  // As the engine does when it starts.
  ASSERT_TRUE(Clipboard::Set("第二行"));
  EXPECT_EQ(Clipboard::Get(), "第二行");
  EXPECT_EQ(backend->ClipboardText(), "第二行");
  // The backend is local to this test, so the clipboard must let go of its pointer before it is
  // destroyed.
  Clipboard::SetBackend(nullptr);
}

}  // namespace
}  // namespace platform

#include <gtest/gtest.h>

#include "platform/log.h"
#include "support/log_capture.h"

TEST(Log, CaptureSeesEveryLineInOrder) {
  testsupport::LogCapture capture;
  platform::Log("first");
  platform::Log("second line");
  ASSERT_EQ(capture.lines().size(), 2u);
  EXPECT_EQ(capture.lines()[0], "first");
  EXPECT_TRUE(capture.Contains("second"));
}

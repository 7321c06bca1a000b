/*
 * Points the platform's log sink at a list in this object. The sink holds a raw `this`, so the
 * destructor must replace it before the lines are destroyed.
 */
#include "support/log_capture.h"

#include "platform/log.h"

namespace testsupport {

LogCapture::LogCapture() {
  platform::SetLogSink([this](std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() { platform::SetLogSink({}); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(std::string_view fragment) const {
  int n = 0;
  for (const auto& line : lines_) {
    // A line counts once, however often it holds the fragment.
    if (line.find(fragment) != std::string::npos) ++n;
  }
  return n;
}

}  // namespace testsupport

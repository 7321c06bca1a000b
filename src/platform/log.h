// The game's one debug log: plain text lines, no levels.
// Lines go to stderr and, once a file is set, to that file too.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Writes one line. A line break inside `line` is kept as it is.
void Log(std::string_view line);

// Also append every later line to this file. An empty path stops file logging.
void SetLogFile(const std::string& path);

// Routes lines to `sink` instead of stderr (tests capture the log this way).
// Pass an empty function to restore stderr.
void SetLogSink(std::function<void(std::string_view)> sink);

}  // namespace platform

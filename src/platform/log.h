// The game's one debug log: plain text lines, no levels.
// Lines go to stderr and, once a file is set, to that file too.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Writes one line. Whatever `line` holds stays one readable line: line breaks, tabs and other
// control characters and bytes that are not UTF-8 are written as escapes (EscapeLogLine).
void Log(std::string_view line);

// `line` with \n, \r and \t for those characters and \xNN for every other control character
// (C0, DEL and C1) and every byte that is not part of well-formed UTF-8. Printable ASCII and
// well-formed UTF-8 text (Chinese names and texts) pass unchanged; a backslash stays as it is.
std::string EscapeLogLine(std::string_view line);

// Also append every later line to this file. An empty path stops file logging.
void SetLogFile(const std::string& path);

// Routes lines to `sink` instead of stderr (tests capture the log this way).
// Pass an empty function to restore stderr.
void SetLogSink(std::function<void(std::string_view)> sink);

}  // namespace platform

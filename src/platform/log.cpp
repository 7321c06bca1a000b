#include "platform/log.h"

#include <cstdio>

namespace platform {
namespace {

struct LogState {
  std::FILE* file = nullptr;
  std::function<void(std::string_view)> sink;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log(std::string_view line) {
  LogState& state = State();
  if (state.sink) {
    state.sink(line);
  } else {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
  if (state.file) {
    std::fprintf(state.file, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(state.file);
  }
}

void SetLogFile(const std::string& path) {
  LogState& state = State();
  if (state.file) {
    std::fclose(state.file);
    state.file = nullptr;
  }
  if (!path.empty()) {
    state.file = std::fopen(path.c_str(), "a");
  }
}

void SetLogSink(std::function<void(std::string_view)> sink) { State().sink = std::move(sink); }

}  // namespace platform

#include "platform/log.h"

#include <cstdio>

namespace platform {
namespace {

struct LogState {
  std::FILE* file = nullptr;
  std::function<void(std::string_view)> sink;
};

LogState& SharedLogState() {
  static LogState state;
  return state;
}

void AppendHex(std::string& out, unsigned char byte) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += "\\x";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 15];
}

// Length of the well-formed UTF-8 sequence at the start of `text` (overlong forms, surrogates
// and code points past U+10FFFF are not), or 0.
std::size_t Utf8SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

bool NeedsEscape(std::string_view line) {
  for (char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7F) return true;
  }
  return false;
}

}  // namespace

std::string EscapeLogLine(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (std::size_t i = 0; i < line.size();) {
    const auto byte = static_cast<unsigned char>(line[i]);
    if (byte >= 0x20 && byte < 0x7F) {
      out += line[i++];
      continue;
    }
    if (byte == '\n' || byte == '\r' || byte == '\t') {
      out += byte == '\n' ? "\\n" : byte == '\r' ? "\\r" : "\\t";
      ++i;
      continue;
    }
    const std::size_t length = byte >= 0x80 ? Utf8SequenceLength(line.substr(i)) : 0;
    // C1 control characters (U+0080..U+009F) steer terminals as the C0 ones do.
    if (length == 0 || (length == 2 && byte == 0xC2 && static_cast<unsigned char>(line[i + 1]) < 0xA0)) {
      AppendHex(out, byte);
      ++i;
      continue;
    }
    out.append(line.substr(i, length));
    i += length;
  }
  return out;
}

void Log(std::string_view line) {
  // Log lines quote names and values from files, saves and the command line; whatever bytes
  // those hold, one call stays one readable line.
  std::string escaped;
  if (NeedsEscape(line)) {
    escaped = EscapeLogLine(line);
    line = escaped;
  }
  LogState& state = SharedLogState();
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
  LogState& state = SharedLogState();
  if (state.file) {
    std::fclose(state.file);
    state.file = nullptr;
  }
  if (!path.empty()) {
    state.file = std::fopen(path.c_str(), "a");
  }
}

void SetLogSink(std::function<void(std::string_view)> sink) {
  SharedLogState().sink = std::move(sink);
}

}  // namespace platform

#include "services/service_event_log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/fs/paths.h"
#include "platform/log.h"

namespace atelier {

std::string ServiceEventLog::FilePath() {
  return platform::Paths::DataDir() + "/" + kFileName;
}

void ServiceEventLog::Write(const std::string& service, const std::string& call, const std::string& name,
                            const nlohmann::ordered_json& parameters) {
  nlohmann::ordered_json line;
  line["time"] = FormatDateTimeText(now());
  line["service"] = service;
  line["call"] = call;
  line["name"] = name;
  line["parameters"] = parameters;
  // Invalid UTF-8 in a name or value becomes U+FFFD rather than losing the line.
  const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";

  const std::string path = FilePath();
  // Appending one whole line per call: a crash can cut off at most the line being written.
  std::FILE* file = std::fopen(path.c_str(), "ab");
  bool ok = file != nullptr;
  std::string error = ok ? "" : std::strerror(errno);
  if (ok && std::fwrite(text.data(), 1, text.size(), file) != text.size()) {
    ok = false;
    error = std::strerror(errno);
  }
  if (file != nullptr && std::fclose(file) != 0 && ok) {
    ok = false;
    error = std::strerror(errno);
  }
  if (!ok && !failureReported_) {
    failureReported_ = true;
    platform::Log("services: cannot write " + path + ": " + error + "; service calls are not recorded");
  }
}

}  // namespace atelier

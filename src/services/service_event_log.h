// What our analytics and attribution services would send, kept on the player's machine only:
// each call is one JSON line in "events.jsonl" in the persistent data folder,
//   {"time":"2026-12-30T12:00:00.0000000+08:00","service":"analytics","call":"log_event",
//    "name":"LevelWon","parameters":{"LevelWon":"3"}}
// A line that cannot be written is dropped; the first failure is logged, later ones are not.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "base/singleton.h"
#include "data/date_time_codec.h"

namespace atelier {

class ServiceEventLog : public SingleTon<ServiceEventLog> {
 public:
  static constexpr const char* kFileName = "events.jsonl";

  // The clock stamped on each line (tests set a fixed one).
  std::function<SystemTime()> now = [] { return std::chrono::system_clock::now(); };

  void Write(const std::string& service, const std::string& call, const std::string& name,
             const nlohmann::ordered_json& parameters = nlohmann::ordered_json::object());

  // <data folder>/events.jsonl.
  static std::string FilePath();

 private:
  bool failureReported_ = false;
};

}  // namespace atelier

// A clean world for the service tests: the game set up on the source content without tables (an
// empty engine on the virtual clock, the player state store and data folder in a fresh temporary
// folder, bare panel layers with the real toast layout), and no service installed.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/layout/layout.h"
#include "services/service_event_log.h"
#include "support/frames.h"
#include "support/game_setup.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace atelier::testing {

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game_.Start(dir_.path(), {.contentDir = testsupport::SourceContentDir(),
                                          .tables = testsupport::GameTables::None}));
    platform::SetLayoutTextResolver([](int id) {
      return id == 10033 ? std::string("No video is available right now.") : std::string("missing");
    });
  }
  void TearDown() override { game_.Stop(); }

  // Opens the store file again, as the next run of the game does.
  void OpenStore() { game_.ReopenStore(); }

  // Every line of events.jsonl so far.
  std::vector<nlohmann::ordered_json> Events() const {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream file(dir_.path() / ServiceEventLog::kFileName);
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
  }
  // The lines of one service, as "call name parameters" for compact comparisons.
  std::vector<std::string> Calls(const std::string& service) const {
    std::vector<std::string> calls;
    for (const auto& line : Events()) {
      if (line["service"] == service) {
        calls.push_back(line["call"].get<std::string>() + " " + line["name"].get<std::string>() + " " +
                        line["parameters"].dump());
      }
    }
    return calls;
  }

  testsupport::TempDir dir_;
  // The test content has no sprite bundles; the missing-sprite lines are kept out of the output.
  testsupport::LogCapture log_;
  testsupport::GameSetup game_;
};

}  // namespace atelier::testing

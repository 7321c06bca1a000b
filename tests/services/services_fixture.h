// A clean world for the service tests: an empty engine on the virtual clock, the player state
// store and data folder in a fresh temporary folder, bare panel layers with the real toast
// layout, and no service installed.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/asset_bundle_loader.h"
#include "core/frame_driver.h"
#include "core/loader_manager.h"
#include "core/panel_controller.h"
#include "data/event_temp_data.h"
#include "data/prefs_store.h"
#include "platform/fs/paths.h"
#include "platform/layout/layout.h"
#include "platform/scene/scene.h"
#include "services/ads_controller.h"
#include "services/analytics_controller.h"
#include "services/attribution_tracker.h"
#include "services/service_event_log.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace atelier::testing {

inline void ResetServices() {
  AdsController::SetInstance(nullptr);
  AnalyticsController::SetInstance(nullptr);
  AttributionTracker::SetInstance(nullptr);
  ServiceEventLog::SetInstance(nullptr);
  EventTempData::SetInstance(nullptr);
}

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngine();
    ResetServices();
    PanelController::SetInstance(nullptr);
    previousContent_ = platform::Paths::ContentDir();
    previousData_ = platform::Paths::DataDir();
    platform::Paths::SetContentDir(ATELIER_CONTENT_SOURCE_DIR);
    platform::Paths::SetDataDir(dir_.str());
    OpenStore();
    platform::RegisterBuiltinComponents();
    platform::SetLayoutTextResolver([](int id) {
      return id == 10033 ? std::string("No video is available right now.") : std::string("missing");
    });
    LoaderManager::Instance().loader = std::make_unique<AssetBundleLoader>();
    platform::NodePtr canvasRoot = platform::Node::Create("CanvasRoot");
    for (const char* layer : {"Canvas", "CanvasEffect", "CanvasWindows", "CanvasTips"}) {
      canvasRoot->AddChild(platform::Node::Create(layer));
    }
    platform::Scene::Get().root()->AddChild(canvasRoot);
    PanelController::Instance().Init();
  }

  void TearDown() override {
    ResetServices();
    PanelController::SetInstance(nullptr);
    LoaderManager::Instance().loader.reset();
    platform::SetLayoutTextResolver(nullptr);
    ResetEngine();
    PrefsStore::SetInstance(nullptr);
    platform::Paths::SetContentDir(previousContent_);
    platform::Paths::SetDataDir(previousData_);
  }

  // Opens the store file again, as the next run of the game does.
  void OpenStore() { PrefsStore::SetInstance(std::make_unique<PrefsStore>(dir_.str() + "/prefs.sqlite")); }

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
  std::string previousContent_;
  std::string previousData_;
};

}  // namespace atelier::testing

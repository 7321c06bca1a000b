// The front screens on the real content pack: tables, texts (English), layouts and sprite
// bundles of the built data folder, a temporary player folder with its own store, the four panel
// layers, and an analytics recorder. Frames run on the virtual clock.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/event_center.h"
#include "core/asset_bundle_loader.h"
#include "core/frame_driver.h"
#include "core/loader_manager.h"
#include "core/panel_controller.h"
#include "core/sprite_ref.h"
#include "data/common_data.h"
#include "data/event_temp_data.h"
#include "data/language_manager.h"
#include "data/local_data_manager.h"
#include "data/prefs_store.h"
#include "platform/fs/paths.h"
#include "platform/layout/layout.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "services/analytics_controller.h"
#include "support/temp_dir.h"

namespace atelier::testing {

// Analytics events as "Name key=value ...".
class EventRecorder : public IAnalytics {
 public:
  explicit EventRecorder(std::vector<std::string>& events) : events_(events) {}
  void InitAnalytics() override {}
  void SetProperty(const std::string&, const AnalyticsValue&, PropertyType) override {}
  void EventTrack(const std::string& name) override { events_.push_back(name); }
  void EventTrack(const std::string& name, const AnalyticsParams& parameters) override {
    std::string line = name;
    for (const auto& [key, value] : parameters) line += " " + key + "=" + value.Text();
    events_.push_back(line);
  }

 private:
  std::vector<std::string>& events_;
};

// A stand-in for a screen of another part of the game: a panel on an existing layout that
// remembers how it was opened.
class StandInPanel : public PanelBase {
 public:
  static inline std::vector<std::string> opened;
  static inline PanelParams lastParams;
  void OnInit() override { panelPath = "Plot/Items/HomeRoleItem"; }
  void OnShow(const PanelParams& para) override {
    opened.push_back(typeName());
    lastParams = para;
  }
};

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngine();
    previousContent_ = platform::Paths::ContentDir();
    previousData_ = platform::Paths::DataDir();
    platform::Paths::SetContentDir(ATELIER_DATA_DIR);
    platform::Paths::SetDataDir(data_.str());
    OpenStore();
    CommonData::SetInstance(nullptr);
    LanguageManager::SetInstance(nullptr);
    PanelController::SetInstance(nullptr);
    PanelController::ClearPanelTypes();
    EventCenter::Clear();
    ASSERT_TRUE(CommonData::Instance().Init());
    LanguageManager::Instance().SetOverrideRow(LanguageManager::kEnglishRow);
    LanguageManager::Instance().Init();
    LoaderManager::Instance().loader = std::make_unique<AssetBundleLoader>();
    InstallLayoutSpriteResolver();
    platform::SetLayoutTextResolver([](int id) { return LanguageManager::Instance().Text(id); });
    platform::RegisterBuiltinComponents();
    AnalyticsController::Instance().analyticsInstance = std::make_unique<EventRecorder>(events_);
    StandInPanel::opened.clear();
    StandInPanel::lastParams.clear();

    platform::NodePtr canvasRoot = platform::Node::Create("CanvasRoot");
    canvasRoot->SetAnchors({0, 0}, {1, 1});
    canvasRoot->SetSizeDelta({0, 0});
    for (const char* layer : {"Canvas", "CanvasEffect", "CanvasWindows", "CanvasTips"}) {
      platform::NodePtr node = platform::Node::Create(layer);
      node->SetAnchors({0, 0}, {1, 1});
      node->SetSizeDelta({0, 0});
      canvasRoot->AddChild(std::move(node));
    }
    platform::Scene::Get().root()->AddChild(std::move(canvasRoot));
    PanelController::Instance().Init();
  }

  void TearDown() override {
    ResetEngine();
    PanelController::SetInstance(nullptr);
    PanelController::ClearPanelTypes();
    EventCenter::Clear();
    AnalyticsController::Instance().analyticsInstance.reset();
    LoaderManager::Instance().loader.reset();
    platform::SetLayoutSpriteResolver(nullptr);
    platform::SetLayoutTextResolver(nullptr);
    CommonData::SetInstance(nullptr);
    LanguageManager::SetInstance(nullptr);
    EventTempData::SetInstance(nullptr);
    PrefsStore::SetInstance(nullptr);
    platform::Paths::SetContentDir(previousContent_);
    platform::Paths::SetDataDir(previousData_);
  }

  // (Re)opens the player's store file, as a new run of the game does.
  void OpenStore() {
    PrefsStore::SetInstance(nullptr);
    PrefsStore::SetInstance(std::make_unique<PrefsStore>((data_.path() / "prefs.sqlite").string()));
    EventTempData::SetInstance(nullptr);
  }

  static void RegisterStandIn(const std::string& typeName) {
    PanelController::RegisterPanelType(typeName, [] { return std::make_unique<StandInPanel>(); });
  }
  static bool IsOpen(const std::string& typeName) {
    const PanelBase* panel = PanelController::Instance().Find(typeName);
    return panel != nullptr && !panel->isCaching;
  }
  // Presses a button through its click handler and lets the press effect run.
  static void Press(platform::Node* node) {
    ASSERT_NE(node, nullptr);
    auto* button = node->GetComponent<platform::Button>();
    ASSERT_NE(button, nullptr) << node->Path();
    button->Click();
    RunSeconds(0.25);
  }

  testsupport::TempDir data_;
  std::vector<std::string> events_;
  std::string previousContent_;
  std::string previousData_;
};

}  // namespace atelier::testing

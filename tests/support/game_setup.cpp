/*
 * Brings the game up without a window and takes it down again. Start saves the current folders,
 * empties everything, opens the player's store and loads the tables, texts and panel layers; Stop
 * empties everything again and puts the folders back. The order matters: the loader and resolvers
 * come before the layouts that use them, and the layers before PanelController::Init. The
 * singletons are shared by the whole process, so two set-ups cannot be up side by side.
 */
#include "support/game_setup.h"

#include <memory>

#include "base/event_center.h"
#include "core/asset_bundle_loader.h"
#include "core/loader_manager.h"
#include "core/panel_controller.h"
#include "core/sprite_ref.h"
#include "core/tools.h"
#include "data/common_data.h"
#include "data/event_temp_data.h"
#include "data/language_manager.h"
#include "data/local_data_manager.h"
#include "data/prefs_store.h"
#include "platform/fs/paths.h"
#include "platform/layout/layout.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "services/ads_controller.h"
#include "services/analytics_controller.h"
#include "services/attribution_tracker.h"
#include "services/service_event_log.h"
#include "support/frames.h"

namespace testsupport {

using namespace atelier;

std::string BuiltContentDir() {
  return ATELIER_DATA_DIR;
}
std::string SourceContentDir() {
  return ATELIER_CONTENT_SOURCE_DIR;
}

void ResetGame(StoreReset store) {
  // The engine is emptied while the singletons still stand, so code that runs as nodes are
  // destroyed can still reach them.
  ResetEngine();
  PanelController::SetInstance(nullptr);
  PanelController::ClearPanelTypes();
  EventCenter::Clear();
  LoaderManager::SetInstance(nullptr);
  Tools::SetInstance(nullptr);
  platform::SetLayoutSpriteResolver(nullptr);
  platform::SetLayoutTextResolver(nullptr);
  AdsController::SetInstance(nullptr);
  AnalyticsController::SetInstance(nullptr);
  AttributionTracker::SetInstance(nullptr);
  ServiceEventLog::SetInstance(nullptr);
  CommonData::SetInstance(nullptr);
  LanguageManager::SetInstance(nullptr);
  LocalDataManager::SetInstance(nullptr);
  EventTempData::SetInstance(nullptr);
  if (store == StoreReset::Drop) PrefsStore::SetInstance(nullptr);
}

bool LoadTablesAndTexts() {
  if (!CommonData::Instance().Init()) {
    platform::Log("test set-up: the tables of " + platform::Paths::ContentDir() + " do not load");
    return false;
  }
  // The row is chosen before Init, so that Init already finds it set.
  LanguageManager::Instance().SetOverrideRow(LanguageManager::kEnglishRow);
  LanguageManager::Instance().Init();
  return true;
}

bool LoadGame(const GameOptions& options) {
  platform::RegisterBuiltinComponents();
  LoaderManager::Instance().loader = std::make_unique<AssetBundleLoader>();
  InstallLayoutSpriteResolver();
  // The manager is looked up at each call, so the resolver stays valid when LanguageManager is
  // replaced.
  platform::SetLayoutTextResolver([](int id) { return LanguageManager::Instance().Text(id); });
  if (options.tables == GameTables::Load && !LoadTablesAndTexts()) return false;
  return AddPanelLayers(options.layers);
}

namespace {

platform::NodePtr StretchedNode(const char* name) {
  platform::NodePtr node = platform::Node::Create(name);
  // Anchors at the parent's opposite corners with no size delta make the node follow the parent's
  // full rectangle.
  node->SetAnchors({0, 0}, {1, 1});
  node->SetSizeDelta({0, 0});
  return node;
}

}  // namespace

bool AddPanelLayers(PanelLayers layers) {
  if (layers == PanelLayers::None) return true;
  platform::NodePtr canvasRoot;
  if (layers == PanelLayers::Shipped) {
    canvasRoot = platform::InstantiateLayout("Scene/CanvasRoot");
    if (!canvasRoot) {
      platform::Log("test set-up: no layout \"Scene/CanvasRoot\" in " + platform::Paths::ContentDir());
      return false;
    }
  } else {
    canvasRoot = StretchedNode("CanvasRoot");
    for (const char* layer : {"Canvas", "CanvasEffect", "CanvasWindows", "CanvasTips"}) {
      canvasRoot->AddChild(StretchedNode(layer));
    }
  }
  platform::Scene::Get().root()->AddChild(std::move(canvasRoot));
  PanelController::Instance().Init();
  return true;
}

GameSetup::~GameSetup() {
  Stop();
}

bool GameSetup::Start(const std::filesystem::path& dataDir, const GameOptions& options) {
  // Stopping first restores the folders of a set-up still running, so the ones saved below are the
  // originals and not those this object had set.
  Stop();
  // Set before anything can fail, so Stop also cleans up after a Start that returned false.
  started_ = true;
  dataDir_ = dataDir;
  previousContent_ = platform::Paths::ContentDir();
  previousData_ = platform::Paths::DataDir();
  ResetGame();
  std::error_code ignored;
  std::filesystem::create_directories(dataDir_, ignored);
  platform::Paths::SetContentDir(options.contentDir);
  platform::Paths::SetDataDir(dataDir_.string());
  ReopenStore();
  return LoadGame(options);
}

void GameSetup::Stop() {
  if (!started_) return;
  started_ = false;
  ResetGame();
  platform::Paths::SetContentDir(previousContent_);
  platform::Paths::SetDataDir(previousData_);
}

void GameSetup::ReopenStore() {
  // Dropped first, because the new store is constructed as an argument and would otherwise exist
  // beside the old one on the same file.
  PrefsStore::SetInstance(nullptr);
  PrefsStore::SetInstance(std::make_unique<PrefsStore>((dataDir_ / PrefsStore::kFileName).string()));
  EventTempData::SetInstance(nullptr);
}

}  // namespace testsupport

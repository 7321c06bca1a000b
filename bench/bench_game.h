// What the screen benchmarks need of the game before they open a screen: the built content
// folder, a data folder with a fresh store, the layout resolvers, and the tables, English texts
// and sprite loader. Each benchmark keeps its own folder's lifetime and its own panel layers.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/asset_bundle_loader.h"
#include "core/loader_manager.h"
#include "core/sprite_ref.h"
#include "data/common_data.h"
#include "data/language_manager.h"
#include "data/prefs_store.h"
#include "platform/app/frame_steps.h"
#include "platform/fs/paths.h"
#include "platform/input/input.h"
#include "platform/render/draw_list.h"
#include "platform/scene/scene.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"
#include "platform/layout/layout.h"

namespace benchsupport {

// A data folder of this process, `<temp>/<name>-<pid>`, removed when the process ends: for the
// benchmarks that keep one game up for the whole run.
inline std::filesystem::path DataFolderRemovedAtExit(const std::string& name) {
  static std::vector<std::filesystem::path> folders;
  if (folders.empty()) {
    std::atexit([] {
      std::error_code ignored;
      for (const std::filesystem::path& folder : folders) std::filesystem::remove_all(folder, ignored);
    });
  }
  folders.push_back(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid())));
  return folders.back();
}

// Reads the build's content folder, keeps the player state in `dataDir` (a fresh store), and
// resolves layout sprites and texts as the game does.
inline void UseBuiltContent(const std::filesystem::path& dataDir) {
  std::filesystem::create_directories(dataDir);
  platform::Paths::SetContentDir(ATELIER_DATA_DIR);
  platform::Paths::SetDataDir(dataDir.string());
  atelier::PrefsStore::SetInstance(
      std::make_unique<atelier::PrefsStore>((dataDir / "prefs.sqlite").string()));
  platform::RegisterBuiltinComponents();
  atelier::InstallLayoutSpriteResolver();
  platform::SetLayoutTextResolver([](int id) { return atelier::LanguageManager::Instance().Text(id); });
}

// Every table, the English texts and a fresh bundle loader; false when the tables do not load.
inline bool LoadTablesTextsAndSprites() {
  if (!atelier::CommonData::Instance().Init()) return false;
  atelier::LanguageManager::Instance().SetOverrideRow(atelier::LanguageManager::kEnglishRow);
  atelier::LanguageManager::Instance().Init();
  atelier::LoaderManager::Instance().loader = std::make_unique<atelier::AssetBundleLoader>();
  return true;
}

// Our per-frame work in the app loop's order, without drawing; `dt` of game time. With a list, the
// frame's draw list is built into it as well.
inline void CpuFrame(float dt, platform::DrawList* list = nullptr) {
  platform::Scene& graph = platform::Scene::Get();
  platform::Time::Advance(dt, dt);
  platform::Input::BeginFrame();
  platform::RunGameSteps(dt);
  if (list != nullptr) {
    list->Clear();
    graph.BuildDrawList(*list);
    graph.ClearDirty();
  }
  platform::Scheduler::Get().RunEndOfFrame();
}

}  // namespace benchsupport

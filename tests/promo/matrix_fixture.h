// The cross-promotion module on the built content pack (its tables, layouts and icon bundle)
// under a bare "CanvasRoot" with its four layers, in English, with a launcher that records what
// would be opened. Frames run on the virtual clock.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/asset_bundle_loader.h"
#include "core/frame_driver.h"
#include "core/loader_manager.h"
#include "core/sprite_ref.h"
#include "core/system_language.h"
#include "core/tools.h"
#include "platform/fs/paths.h"
#include "platform/layout/layout.h"
#include "platform/scene/scene.h"
#include "promo/asset_manager.h"
#include "promo/data_manager.h"
#include "promo/matrix_manager.h"

namespace matrix::testing {

class RecordingLauncher : public atelier::ProcessLauncher {
 public:
  long Start(const std::vector<std::string>& argv) override {
    started.push_back(argv);
    return 1;
  }
  std::optional<int> ExitStatus(long) override { return 0; }
  std::vector<std::vector<std::string>> started;
};

class MatrixTest : public ::testing::Test {
 protected:
  void SetUp() override {
    atelier::testing::ResetEngine();
    previousContent_ = platform::Paths::ContentDir();
    platform::Paths::SetContentDir(ATELIER_DATA_DIR);
    atelier::SetSystemLanguageOverride("en");
    ResetModule();
    platform::RegisterBuiltinComponents();
    RegisterMatrixComponents();
    atelier::LoaderManager::Instance().loader = std::make_unique<atelier::AssetBundleLoader>();
    atelier::InstallLayoutSpriteResolver();
    platform::NodePtr canvasRoot = platform::Node::Create("CanvasRoot");
    canvasRoot->SetAnchors({0, 0}, {1, 1});
    for (const char* layer : {"Canvas", "CanvasEffect", "CanvasWindows", "CanvasTips"}) {
      platform::NodePtr node = platform::Node::Create(layer);
      node->SetAnchors({0, 0}, {1, 1});
      canvasRoot->AddChild(std::move(node));
    }
    windows_ = canvasRoot->Find("CanvasWindows");
    platform::Scene::Get().root()->AddChild(std::move(canvasRoot));
    launcher_ = std::make_shared<RecordingLauncher>();
    atelier::Tools::Instance().SetLauncher(launcher_);
  }
  void TearDown() override {
    MatrixManager::CloseMatrixPanel();
    atelier::testing::ResetEngine();
    ResetModule();
    atelier::Tools::SetInstance(nullptr);
    atelier::LoaderManager::Instance().loader.reset();
    platform::SetLayoutSpriteResolver(nullptr);
    atelier::SetSystemLanguageOverride("");
    platform::Paths::SetContentDir(previousContent_);
  }
  static void ResetModule() {
    DataManager::SetInstance(nullptr);
    AssetManager::SetInstance(nullptr);
  }

  platform::Node* windows_ = nullptr;
  std::shared_ptr<RecordingLauncher> launcher_;
  std::string previousContent_;
};

}  // namespace matrix::testing

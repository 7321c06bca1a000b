// The cross-promotion module on the built content pack (its tables, layouts and icon bundle) in
// the game set up as for a screen test, in English, with a launcher that records what would be
// opened. Frames run on the virtual clock.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/system_language.h"
#include "core/tools.h"
#include "platform/scene/scene.h"
#include "promo/asset_manager.h"
#include "promo/contact_panel.h"
#include "promo/data_manager.h"
#include "promo/matrix_manager.h"
#include "support/game_screen_test.h"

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

class MatrixTest : public testsupport::GameScreenTest {
 protected:
  // The module reads its own tables.
  MatrixTest() : GameScreenTest({.tables = testsupport::GameTables::None}) {}

  void SetUp() override {
    GameScreenTest::SetUp();
    atelier::SetSystemLanguageOverride("en");
    ResetModule();
    RegisterMatrixComponents();
    atelier::RegisterContactComponents();
    windows_ = platform::Scene::Get().Find("CanvasRoot/CanvasWindows");
    launcher_ = std::make_shared<RecordingLauncher>();
    atelier::Tools::Instance().SetLauncher(launcher_);
  }
  void TearDown() override {
    MatrixManager::CloseMatrixPanel();
    testsupport::ResetEngine();
    ResetModule();
    atelier::SetSystemLanguageOverride("");
    GameScreenTest::TearDown();
  }
  static void ResetModule() {
    DataManager::SetInstance(nullptr);
    AssetManager::SetInstance(nullptr);
  }

  platform::Node* windows_ = nullptr;
  std::shared_ptr<RecordingLauncher> launcher_;
};

}  // namespace matrix::testing

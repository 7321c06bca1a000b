// The panel base's button binding and text-table labels, on a small layout of a button and a label.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/asset_bundle_loader.h"
#include "core/loader_manager.h"
#include "core/panel_controller.h"
#include "platform/fs/paths.h"
#include "platform/layout/layout.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/frames.h"
#include "support/game_setup.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace atelier {
namespace {

using testsupport::RunSeconds;

// Sets nothing but the path, so it is built and returned by Open at once, without a loading phase.
class FormPanel : public PanelBase {
 public:
  void OnInit() override { panelPath = "Test/Form"; }
};

// Opens a fresh FormPanel for each test. Component types, text resolver, loader and layers are set
// up first, because Open builds the layout and puts it under its layer.
class PanelWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetGame();
    previousContent_ = platform::Paths::ContentDir();
    platform::Paths::SetContentDir(content_.str());
    std::filesystem::create_directories(content_.path() / "layouts/Test");
    std::ofstream(content_.path() / "layouts/Test/Form.json") << R"({"name": "Form", "children": [
               {"name": "Ok", "components": [{"type": "Image"}, {"type": "Button"}],
                "children": [{"name": "Text", "components": [{"type": "Text", "text": "?"}]}]},
               {"name": "Picture", "components": [{"type": "Image"}]}]})";
    platform::RegisterBuiltinComponents();
    // Takes the place of the text table: 10081 gives "OK" and any other number "other", so a label
    // set from the wrong entry is noticed.
    platform::SetLayoutTextResolver(
        [](int id) { return id == 10081 ? std::string("OK") : std::string("other"); });
    LoaderManager::Instance().loader = std::make_unique<AssetBundleLoader>();
    ASSERT_TRUE(testsupport::AddPanelLayers(testsupport::PanelLayers::Bare));
    // A borrowed pointer: the fixture never deletes the panel and must not use it after the reset
    // in TearDown.
    panel_ = PanelController::Instance().Open<FormPanel>();
    ASSERT_NE(panel_, nullptr);
  }
  void TearDown() override {
    testsupport::ResetGame();
    // Restored so that later tests do not look for layouts in the temporary directory of this
    // fixture.
    platform::Paths::SetContentDir(previousContent_);
  }

  testsupport::TempDir content_;
  std::string previousContent_;
  FormPanel* panel_ = nullptr;
};

TEST_F(PanelWidgetsTest, ABoundButtonRunsItsActionAfterThePressEffect) {
  int presses = 0;
  platform::Button* ok = panel_->Bind("Ok", [&presses] { ++presses; });
  ASSERT_NE(ok, nullptr);
  ok->Click();
  EXPECT_EQ(presses, 0);  // Not on the press: after the 0.2 s effect.
  // Slightly longer than the effect, so the action has run once by the next check.
  RunSeconds(0.25);
  EXPECT_EQ(presses, 1);
}

TEST_F(PanelWidgetsTest, BindingAMissingNodeOrAButtonlessOneIsOneLogLine) {
  testsupport::LogCapture log;
  // Both failures return null, and the log tells them apart: "Nowhere" has no node, while
  // "Picture" exists but carries an Image and no Button.
  EXPECT_EQ(panel_->Bind("Nowhere", [] {}), nullptr);
  EXPECT_EQ(panel_->Bind("Picture", [] {}), nullptr);
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0], "panel FormPanel: no node \"Nowhere\"");
  EXPECT_EQ(log.lines()[1], "panel FormPanel: node \"Picture\" lacks the expected widget");
}

TEST_F(PanelWidgetsTest, LabelsShowTheTextTablesEntry) {
  platform::Text* label = panel_->SetLabel("Ok/Text", 10081);
  ASSERT_NE(label, nullptr);
  // The layout starts this label with "?", so "OK" can only have come through the resolver.
  EXPECT_EQ(label->text(), "OK");

  testsupport::LogCapture log;
  EXPECT_EQ(panel_->SetLabel("Ok/Title", 10081), nullptr);
  EXPECT_TRUE(log.Contains("panel FormPanel: no node \"Ok/Title\""));
  // The cast selects the overload that takes a label directly, as a bare nullptr would not say
  // which one is meant. The count below stays at the one line from the missing node.
  PanelBase::SetLabel(static_cast<platform::Text*>(nullptr), 10081);  // Nothing to set, nothing said.
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace atelier

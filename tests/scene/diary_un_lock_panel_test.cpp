#include "scene/diary_un_lock_panel.h"

#include <gtest/gtest.h>

#include "core/panel_controller.h"
#include "scene/diary_fixture.h"

namespace atelier {
namespace {

using testsupport::RunFrame;
using testsupport::RunSeconds;

class DiaryUnLockPanelTest : public testing::DiaryTest {};

TEST_F(DiaryUnLockPanelTest, PopsInWithItsTextsAndLeadsToTheLevelMapClosingItselfAndTheEvaluation) {
  RegisterStandIn(PanelId::EvaluatePanel);
  PanelController::Instance().Open(PanelId::EvaluatePanel);
  auto* window = PanelController::Instance().Open<DiaryUnLockPanel>();
  ASSERT_NE(window, nullptr);
  platform::Node* bg = window->panelTransform->Find("bg");
  // One frame leaves the pop-in still under way, so the background is below full scale; a further
  // 0.3 seconds must bring it to 1.
  RunFrame();
  EXPECT_LT(bg->localScale().x, 1.0f);
  RunSeconds(0.3);
  EXPECT_FLOAT_EQ(bg->localScale().x, 1.0f);
  const auto text = [&](const char* path) {
    return window->panelTransform->Find(path)->GetComponent<platform::Text>()->text();
  };
  EXPECT_EQ(text("bg/Diary/Text"), "Diary");
  EXPECT_EQ(text("bg/YesButton/Text"), "OK");
  EXPECT_FALSE(text("bg/Text").empty());

  Press(window->panelTransform->Find("bg/YesButton"));
  RunFrame();
  EXPECT_TRUE(IsOpen("LevelSelectPanel"));
  EXPECT_FALSE(IsOpen("DiaryUnLockPanel"));
  EXPECT_FALSE(IsOpen("EvaluatePanel"));
}

}  // namespace
}  // namespace atelier

/*
 * Plays the opening animation panel and checks its labels, its natural end, the skip dialog and
 * the sampling of animation tracks. SetUp opens the panel afresh for each fixture test, so
 * playback starts at zero. An ending, whether by playing through or by skipping, reports one
 * analytics event, fades the panel out, then closes it and clears the flag that marks the opening
 * as still due. The animator tests at the end use no panel and work on tracks and a small layout
 * directly.
 */
#include "frontend/open_ani_panel.h"

#include <gtest/gtest.h>

#include "core/launch_steps.h"
#include "core/panel_controller.h"
#include "data/event_temp_data.h"
#include "data/language_manager.h"
#include "frontend/frontend_wiring.h"
#include "frontend/opening_animator.h"
#include "platform/layout/layout.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "support/game_screen_test.h"
#include "support/log_capture.h"

namespace atelier {
namespace {

using testsupport::RunFrame;
using testsupport::RunFrames;
using testsupport::RunSeconds;

class OpenAniPanelTest : public testsupport::GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    LaunchSteps steps;
    WireFrontend(steps);
    panel_ = PanelController::Instance().Open<OpenAniPanel>();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use panel_ and
    // its animator without checking them again.
    ASSERT_NE(panel_, nullptr);
    ASSERT_NE(panel_->animator, nullptr);
  }
  platform::Node* Find(const char* path) { return panel_->panelTransform->Find(path); }
  std::string TextAt(const char* path) { return Find(path)->GetComponent<platform::Text>()->text(); }
  bool Flag() { return EventTempData::Instance().GetFirstFlag(OpenAniPanel::kFlagKey); }

  OpenAniPanel* panel_ = nullptr;
};

TEST_F(OpenAniPanelTest, LabelsItsNamesLinesAndButtons) {
  EXPECT_EQ(TextAt("Names/Name1"), "Mia");
  EXPECT_EQ(TextAt("Names/Name2"), "Grandma Rose");
  EXPECT_EQ(TextAt("TextContent/10235"), LanguageManager::Instance().Text(10235));
  EXPECT_EQ(TextAt("TextContent/10245"), LanguageManager::Instance().Text(10245));
  EXPECT_EQ(TextAt("JumpBtn/Text"), "Skip");
  EXPECT_EQ(TextAt("JumpPanel/bg/YesButton/Text"), "Yes");
  EXPECT_EQ(TextAt("JumpPanel/bg/NoButton/Text"), "No");
  // The confirmation starts hidden and takes no taps.
  EXPECT_EQ(panel_->jumpPanel()->alpha(), 0);
  EXPECT_FALSE(panel_->jumpPanel()->blocksRaycasts());
}

TEST_F(OpenAniPanelTest, PlayedThroughItFadesOutClosesAndIsNotDueAgain) {
  // The length is copied first because the panel, and the animator with it, is closed before the
  // test is over.
  const float length = panel_->animator->length;
  RunSeconds(length * 0.5);
  EXPECT_TRUE(IsOpen("OpenAniPanel"));
  EXPECT_TRUE(Flag());
  // The extra 0.05 s carries the clock just past the end despite rounding to whole frames. From
  // here the panel is ending: it can't be closed by hand, and the skip button is gone.
  RunSeconds(length * 0.5 + 0.05);
  EXPECT_FALSE(panel_->IsCanClose);
  EXPECT_FALSE(Find("JumpBtn")->activeSelf());
  EXPECT_EQ(events_, std::vector<std::string>{"OpenAni Ani=finish"});
  RunSeconds(0.75);
  EXPECT_GT(panel_->canvasGroup->alpha(), 0.0f);
  EXPECT_LT(panel_->canvasGroup->alpha(), 1.0f);
  // The flag is still set halfway through the fade and is cleared only once the panel has closed.
  EXPECT_TRUE(Flag());
  RunSeconds(0.8);
  EXPECT_FALSE(IsOpen("OpenAniPanel"));
  EXPECT_FALSE(Flag());
  // The count is still one, so closing the panel adds no second event to the one sent when the
  // animation finished.
  EXPECT_EQ(events_.size(), 1u);
}

TEST_F(OpenAniPanelTest, SkippingAsksFirstAndNoResumesWhereItPaused) {
  RunSeconds(2);
  Press(Find("JumpBtn"));
  // The time is read after the press has run its course. The animator's speed is 0 by then, so the
  // three seconds below must leave this value as it is.
  const float paused = panel_->animator->time();
  EXPECT_EQ(panel_->animator->speed, 0);
  EXPECT_EQ(panel_->jumpPanel()->alpha(), 1);
  RunSeconds(3);
  EXPECT_FLOAT_EQ(panel_->animator->time(), paused);
  EXPECT_TRUE(panel_->IsCanClose);

  Press(Find("JumpPanel/bg/NoButton"));
  EXPECT_EQ(panel_->jumpPanel()->alpha(), 0);
  EXPECT_EQ(panel_->animator->speed, 1);
  // Resumed from the pause, not from the start (the button's press effect took 0.25 s).
  EXPECT_NEAR(panel_->animator->time(), paused + 0.1f, 0.1f);
  RunSeconds(1);
  EXPECT_NEAR(panel_->animator->time(), paused + 1.1f, 0.15f);
  EXPECT_TRUE(events_.empty());
}

TEST_F(OpenAniPanelTest, YesEndsItOnceAsSkipped) {
  Press(Find("JumpBtn"));
  Press(Find("JumpPanel/bg/YesButton"));
  EXPECT_FALSE(panel_->IsCanClose);
  // The first ending wins: the call is ignored, so the only event says "skip" and no "finish"
  // follows it.
  panel_->End("finish");  // A second ending changes nothing.
  EXPECT_EQ(events_, std::vector<std::string>{"OpenAni Ani=skip"});
  RunSeconds(1.6);
  EXPECT_FALSE(IsOpen("OpenAniPanel"));
  EXPECT_FALSE(Flag());
}

TEST(OpeningAnimatorTest, SamplesKeysLinearlyAndHoldsOutsideThem) {
  OpeningAnimator::Track track;
  // Each key is a time and a value. At 1.5 the sample is halfway between (1, 0) and (2, 1), which
  // gives 0.5; at 0 and 9 it holds the nearest key's value.
  track.keys = {{1, 0}, {2, 1}, {4, 1}, {5, 0}};
  const std::pair<float, float> cases[] = {{0, 0}, {1, 0}, {1.5f, 0.5f}, {3, 1}, {4.5f, 0.5f}, {9, 0}};
  for (const auto& [at, want] : cases) EXPECT_FLOAT_EQ(OpeningAnimator::Sample(track, at), want) << at;
  OpeningAnimator::Track jump;
  // Two keys at the same time make a sudden jump. The later one counts at that moment, and the
  // zero gap between them must not be divided by.
  jump.keys = {{1, 0}, {1, 1}};
  EXPECT_FLOAT_EQ(OpeningAnimator::Sample(jump, 1), 1);
  EXPECT_FLOAT_EQ(OpeningAnimator::Sample(OpeningAnimator::Track{}, 1), 0);
}

TEST(OpeningAnimatorTest, BadTracksAreReportedAndTheRestPlays) {
  // This test has no fixture, so it resets the engine itself, here and again at its end.
  testsupport::ResetEngine();
  RegisterOpeningAnimatorComponent();
  platform::RegisterBuiltinComponents();
  testsupport::LogCapture log;
  // Only the first of the four tracks is good. The others have an unknown node, an unknown
  // property and keys that run backwards in time, and each is reported by its place in this list.
  auto layout =
      platform::ParseLayout(R"({"name": "Root", "components": [{"type": "OpeningAnimator", "length": 2,
      "tracks": [{"node": "A", "property": "scale", "keys": [[0, 1], [2, 3]]},
                 {"node": "Nowhere", "property": "alpha", "keys": [[0, 1]]},
                 {"node": "A", "property": "colour", "keys": [[0, 1]]},
                 {"node": "A", "property": "x", "keys": [[1, 0], [0, 1]]}]}],
      "children": [{"name": "A"}]})",
                            "test.json");
  ASSERT_NE(layout, nullptr);
  platform::NodePtr root = platform::Instantiate(*layout);
  EXPECT_TRUE(log.Contains("tracks[1].node: no node at \"Nowhere\""));
  EXPECT_TRUE(log.Contains("tracks[2].property"));
  EXPECT_TRUE(log.Contains("keys must come in time order"));
  auto* animator = root->GetComponent<OpeningAnimator>();
  ASSERT_EQ(animator->tracks.size(), 1u);
  // Time 1 is halfway between the keys (0, 1) and (2, 3), so the scale is 2, and half of the
  // length of 2 gives a normalized time of 0.5.
  animator->SetTime(1);
  EXPECT_FLOAT_EQ(root->Find("A")->localScale().x, 2);
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
  testsupport::ResetEngine();
}

}  // namespace
}  // namespace atelier

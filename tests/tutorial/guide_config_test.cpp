#include "tutorial/guide_config.h"

#include <gtest/gtest.h>

#include "data/game_data.h"
#include "data/language_manager.h"
#include "guide_fixture.h"
#include "platform/ui/text.h"
#include "tutorial/guide_entry.h"

namespace atelier {
namespace {

using platform::Vec2;

// What one step shows, as the dress panel drives the script.
struct StepCase {
  int step;
  bool text;             // The speech box shows.
  bool later;            // The hole moves 0.3 s after the step.
  bool besideCharacter;  // The frame goes to anchored (-100, 0) instead of onto the target.
  int report;            // "Guide" {"Step": report} sent once; 0: none.
};

class GuideConfigTest : public testing::GuideFixture {
 protected:
  void SetUp() override {
    GuideFixture::SetUp();
    guide_ = CreateGuide();
    ASSERT_NE(guide_, nullptr);
    float x = -600;
    for (const char* name : {"B0", "B1", "B2", "B3"}) {
      buttons_.push_back(AddButton(name, {x, 200}, {120, 120}));
      x += 400;
    }
  }
  GuideConfig& config() { return guide_->guideConfig; }
  std::vector<int> ReportedSteps() const {
    std::vector<int> steps;
    for (const AnalyticsParams& params : reports_) {
      EXPECT_EQ(params.size(), 1u);
      EXPECT_EQ(params[0].first, "Step");
      steps.push_back(std::stoi(params[0].second.Text()));
    }
    return steps;
  }
  // Runs the cases from `firstIndex`, checking what each step shows; returns the reports sent.
  void RunCases(int firstIndex, const std::vector<StepCase>& cases) {
    config().index = firstIndex;
    for (std::size_t i = 0; i < cases.size(); ++i) {
      const StepCase& c = cases[i];
      SCOPED_TRACE(c.step);
      const TestButton& next = *buttons_[i % buttons_.size()];
      platform::Image* before = guide_->target();
      config().target = next.image;
      config().Step();
      ASSERT_EQ(config().index, c.step);
      EXPECT_EQ(config().dialogBg->activeSelf(), c.text);
      if (c.later) {
        EXPECT_EQ(guide_->target(), before) << "the hole stays until the delay is over";
        RunSeconds(0.2);
        EXPECT_EQ(guide_->target(), before);
      }
      RunSeconds(0.35);
      EXPECT_EQ(guide_->target(), next.image);
      const Vec2 frame = c.besideCharacter ? config().Circle->node()->anchoredPosition()
                                           : config().Circle->node()->worldPosition();
      const Vec2 expected = c.besideCharacter ? GuideConfig::kBesideCharacter : next.node->worldPosition();
      EXPECT_NEAR(frame.x, expected.x, 0.01f);
      EXPECT_NEAR(frame.y, expected.y, 0.01f);
    }
  }

  Guide* guide_ = nullptr;
  std::vector<std::unique_ptr<TestButton>> buttons_;
};

const std::vector<StepCase> kPart1 = {
    {5, true, true, false, 0},   {6, false, true, false, 1},  {7, true, false, true, 2},
    {8, false, true, false, 3},  {9, false, true, false, 4},  {10, true, false, true, 5},
    {11, false, true, false, 6}, {12, false, true, false, 7}, {13, false, true, false, 8},
    {14, true, true, false, 9},
};
const std::vector<StepCase> kPart2 = {
    {19, true, false, false, 0},
    {20, true, false, false, 14},
    {21, false, true, false, 15},
    {22, false, true, false, 16},
};

TEST_F(GuideConfigTest, TheDressPanelStepsOfPartOneShowTextsFramesAndReportOncePerInstall) {
  RunCases(4, kPart1);
  EXPECT_EQ(ReportedSteps(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // Keys go by script step: the mark of step 5 does not silence report 5 (step 10).
  EXPECT_FALSE(EventTempData::Instance().GuideIndex("5")) << "step 5 is marked without a report";
  EXPECT_FALSE(EventTempData::Instance().GuideIndex("10"));
  EXPECT_TRUE(config().Circle->node()->activeSelf());

  // A reinstall keeps the store: the steps run again but nothing is reported twice.
  EventTempData::SetInstance(nullptr);
  CommonData::SetInstance(nullptr);
  reports_.clear();
  RunCases(4, kPart1);
  EXPECT_TRUE(reports_.empty());

  // A fresh install reports again.
  testsupport::TempDir freshStore;
  PrefsStore::SetInstance(std::make_unique<PrefsStore>(freshStore.str() + "/prefs.sqlite"));
  EventTempData::SetInstance(nullptr);
  RunCases(4, kPart1);
  EXPECT_EQ(ReportedSteps(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(GuideConfigTest, TheSpeechBoxMovesAboveTheLevelNotesLabelsAndStepsPastTheEndOnlyHideIt) {
  // Step 15 on the level map is only marked; report 15 (step 21) still goes out.
  config().index = 14;
  config().target = buttons_[0]->image;
  config().Step();
  RunCases(18, kPart2);
  EXPECT_EQ(ReportedSteps(), (std::vector<int>{14, 15, 16}));
  EXPECT_FALSE(EventTempData::Instance().GuideIndex("19"));

  // Step 20 moved the box up over the note; the next step puts it back and hides it.
  config().index = 19;
  config().target = buttons_[0]->image;
  config().Step();
  EXPECT_EQ(config().dialogBg->anchoredPosition(), GuideConfig::kDialogAboveLabelsPosition);
  EXPECT_TRUE(config().dialogBg->activeSelf());

  config().index = 22;
  platform::Image* focused = guide_->target();
  config().target = buttons_[1]->image;
  config().Step();
  RunSeconds(0.5);
  EXPECT_EQ(config().index, 23);
  EXPECT_FALSE(config().dialogBg->activeSelf());
  EXPECT_EQ(config().dialogBg->anchoredPosition(), GuideConfig::kDialogPosition);
  EXPECT_EQ(guide_->target(), focused);
}

TEST_F(GuideConfigTest, TheLastReportGoesOutWithTheDelayedFocus) {
  config().index = 21;
  config().target = buttons_[2]->image;
  config().Step();
  EXPECT_TRUE(reports_.empty());
  RunSeconds(0.35);
  EXPECT_EQ(ReportedSteps(), std::vector<int>{16});
}

TEST_F(GuideConfigTest, TheDialogueStepsHideTheFrameUntilStepFour) {
  config().index = 0;
  for (int step = 1; step <= 4; ++step) {
    config().target = buttons_[step % 4]->image;
    config().Step();
    EXPECT_EQ(guide_->target(), buttons_[step % 4]->image) << step;
    EXPECT_EQ(config().Circle->node()->activeSelf(), step == 1 || step == 4) << step;
    EXPECT_FALSE(config().dialogBg->activeSelf());
  }
  EXPECT_TRUE(reports_.empty());
}

TEST_F(GuideConfigTest, TheTextsComeFromTheTextTable) {
  config().index = 4;
  config().target = buttons_[0]->image;
  config().Step();
  ASSERT_NE(config().dialogText, nullptr);
  EXPECT_EQ(config().dialogText->text(), LanguageManager::Instance().Text(10112));
  config().Step();
  config().Step();
  EXPECT_EQ(config().dialogText->text(), LanguageManager::Instance().Text(10113));
}

TEST_F(GuideConfigTest, TheHoleCentresOnTheWidgetAndTheSpeechBoxKeepsOffIt) {
  // A button hung from its top edge, low on the screen where the speech box usually sits.
  std::unique_ptr<TestButton> low = AddButton("Low", {300, -380}, {160, 120});
  low->node->SetPivot({0.5f, 1.0f});
  RunFrame();
  config().index = 18;
  config().target = low->image;
  config().Step();
  RunFrame();
  const Vec2 middle = low->node->worldRect().center();
  const Vec2 frame = config().Circle->node()->worldPosition();
  EXPECT_NEAR(frame.x, middle.x, 0.01f);
  EXPECT_NEAR(frame.y, middle.y, 0.01f);
  EXPECT_TRUE(config().dialogBg->activeSelf());
  const Vec2 flipped{GuideConfig::kDialogPosition.x, -GuideConfig::kDialogPosition.y};
  EXPECT_EQ(config().dialogBg->anchoredPosition(), flipped) << "the box moved to the top, off the hole";

  // A hole high on the screen leaves the box where it belongs.
  config().index = 18;
  config().target = buttons_[0]->image;
  config().Step();
  EXPECT_EQ(config().dialogBg->anchoredPosition(), GuideConfig::kDialogPosition);

  // Looking at the socks just put on, the box keeps off the character's clothes.
  config().index = 9;
  config().target = buttons_[1]->image;
  config().Step();
  EXPECT_EQ(config().dialogBg->anchoredPosition(), GuideConfig::kDialogOffTheOutfitPosition);
}

TEST_F(GuideConfigTest, TheChapterTwoStepCirclesTheMapDotOrFallsBackToTheTarget) {
  testsupport::LogCapture log;
  config().index = 14;
  config().target = buttons_[3]->image;
  config().Step();
  EXPECT_TRUE(log.Contains("step 15: no LevelSelectPanel/LevelMenu/bg/Level2Dot"));
  EXPECT_EQ(guide_->target(), buttons_[3]->image);
  EXPECT_FALSE(EventTempData::Instance().GuideIndex("15"));
  EXPECT_TRUE(reports_.empty());
}

// The entry points the screens use.
TEST_F(GuideConfigTest, EntryPointsActOnlyWhileTheTutorialRunsAndEndItForGood) {
  GameData& game = CommonData::Instance().GameData();
  ASSERT_TRUE(game.IsGuide());
  // The dress panel in part 2 jumps the counter to 18 whatever it was.
  for (int previous : {-1, 3, 21}) {
    GuideEntry::SetIndex(previous);
    GuideEntry::SetIndex(18);
    GuideEntry::TargetAndStep(buttons_[0]->image);
    EXPECT_EQ(GuideEntry::RunningStep(), std::optional<int>(19));
  }
  GuideEntry::Hide();
  EXPECT_FALSE(guide_->node()->activeSelf());
  EXPECT_EQ(GuideEntry::ShowOrCreate(), guide_) << "shown again, not a second mask";
  EXPECT_TRUE(guide_->node()->activeSelf());

  GuideEntry::ReportLevelSaved();
  GuideEntry::ReportLevelSaved();
  GuideEntry::ReportOnce("guidedia1");
  GuideEntry::ReportOnce("guidedia1");
  GuideEntry::Report(11);
  GuideEntry::Report(11);
  ASSERT_EQ(reports_.size(), 4u);
  EXPECT_EQ(reports_[0][0].second, AnalyticsValue(10));
  EXPECT_EQ(reports_[1][0].second, AnalyticsValue("guidedia1"));
  EXPECT_EQ(reports_[2][0].second, AnalyticsValue(11));

  GuideEntry::End();
  EXPECT_FALSE(game.IsGuide());
  EXPECT_FALSE(guide_->node()->activeSelf());
  EXPECT_EQ(GuideEntry::RunningStep(), std::nullopt);
}

TEST_F(GuideConfigTest, ANewMaskStepsAfterItsStartOnlyWhenNoScreenShowedAStep) {
  // The level map creates the mask, sets the counter and the target; the mask's start steps.
  guide_->node()->Destroy();
  RunFrame();
  ASSERT_EQ(Guide::Instance, nullptr);
  Guide* guide = Guide::Create();
  ASSERT_NE(guide, nullptr);
  guide->guideConfig.index = 14;
  guide->guideConfig.target = buttons_[1]->image;
  RunSeconds(0.05);
  EXPECT_EQ(guide->guideConfig.index, 14);
  EXPECT_EQ(guide->mask()->material._Silder, 0.0f) << "the whole screen dimmed first";
  RunSeconds(0.1);
  EXPECT_EQ(guide->guideConfig.index, 15);
  EXPECT_EQ(guide->target(), buttons_[1]->image);

  // The dress panel creates the mask and steps at once: the start adds no second step, so the
  // category text of step 5 stays and report 1 waits for the player.
  guide->node()->Destroy();
  RunFrame();
  guide = Guide::Create();
  ASSERT_NE(guide, nullptr);
  guide->guideConfig.index = 4;
  guide->guideConfig.target = buttons_[2]->image;
  guide->guideConfig.Step();
  RunSeconds(0.5);
  EXPECT_EQ(guide->guideConfig.index, 5);
  EXPECT_TRUE(guide->guideConfig.dialogBg->activeSelf());
  EXPECT_EQ(guide->target(), buttons_[2]->image);
  EXPECT_TRUE(reports_.empty());

  // The dialogue shows its first line (step 0, nothing to show) before the start: the start
  // still brings step 1.
  guide->node()->Destroy();
  RunFrame();
  guide = Guide::Create();
  ASSERT_NE(guide, nullptr);
  guide->guideConfig.target = buttons_[3]->image;
  guide->guideConfig.Step();
  EXPECT_EQ(guide->guideConfig.index, 0);
  RunSeconds(0.2);
  EXPECT_EQ(guide->guideConfig.index, 1);
  EXPECT_EQ(guide->target(), buttons_[3]->image);
}

}  // namespace
}  // namespace atelier

namespace atelier {
namespace {

TEST_F(GuideConfigTest, TheStoryScreensDriveTheDialogueAndLevelMapSteps) {
  guide_->node()->Destroy();
  RunFrame();
  // Dialogue: the first line comes before the mask's start, which then shows step 1.
  GuideEntry::OnDialogueBuilt();
  ASSERT_NE(Guide::Instance, nullptr);
  GuideConfig& script = Guide::Instance->guideConfig;
  GuideEntry::OnDialogueLine(buttons_[0]->image);
  RunSeconds(0.2);
  EXPECT_EQ(script.index, 1);
  for (int line = 1; line < 4; ++line) GuideEntry::OnDialogueLine(buttons_[line]->image);
  EXPECT_EQ(script.index, 4);
  EXPECT_EQ(Guide::Instance->target(), buttons_[3]->image);
  GuideEntry::OnDialogueLeft(1);
  GuideEntry::OnDialogueLeft(1);
  EXPECT_FALSE(Guide::Instance->node()->activeSelf());
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0][0].second, AnalyticsValue("guidedia1"));
  reports_.clear();

  // Part 2 with the mask still there, in the order a player meets the screens: level map,
  // details, the dialogue's two steps (later lines only move the hole), the dress panel's jump
  // to 18 and its step onto the tip button, the tip shown and closed.
  CommonData::Instance().GameData().SetIsGuidePart1(false);
  {
    testsupport::LogCapture log;
    GuideEntry::OnLevelSelectBuilt(buttons_[1]->image);
  }
  EXPECT_TRUE(Guide::Instance->node()->activeSelf());
  EXPECT_EQ(script.index, 15);
  GuideEntry::OnLevelDetailsShown(buttons_[2]->image);
  EXPECT_EQ(script.index, 16);
  for (int line = 0; line < 4; ++line) GuideEntry::OnDialogueLine(buttons_[line]->image);
  EXPECT_EQ(script.index, 18);
  EXPECT_EQ(Guide::Instance->target(), buttons_[3]->image);
  GuideEntry::OnDialogueLeft(2);
  GuideEntry::SetIndex(18);
  GuideEntry::ShowOrCreate();
  GuideEntry::TargetAndStep(buttons_[0]->image);
  EXPECT_EQ(script.index, 19);
  GuideEntry::OnLevelTipShown(buttons_[1]->image);
  EXPECT_EQ(script.index, 20);
  EXPECT_EQ(Guide::Instance->target(), buttons_[1]->image);
  GuideEntry::OnLevelTipClosed(buttons_[2]->image);
  EXPECT_EQ(script.index, 21);
  RunSeconds(0.35);
  EXPECT_EQ(Guide::Instance->target(), buttons_[2]->image);
  std::vector<int> steps;
  for (const AnalyticsParams& params : reports_) {
    if (params[0].second.Text() != "guidedia2") steps.push_back(std::stoi(params[0].second.Text()));
  }
  EXPECT_EQ(steps, (std::vector<int>{12, 13, 14, 15}));

  // After a restart the level map is the first to create the mask: its start steps to 15.
  Guide::Instance->node()->Destroy();
  RunFrame();
  {
    testsupport::LogCapture log;
    GuideEntry::OnLevelSelectBuilt(buttons_[1]->image);
    ASSERT_NE(Guide::Instance, nullptr);
    RunSeconds(0.2);
  }
  EXPECT_EQ(Guide::Instance->guideConfig.index, 15);
  EXPECT_EQ(Guide::Instance->target(), buttons_[1]->image);

  // Once the tutorial is over, the screens leave it alone.
  reports_.clear();
  GuideEntry::End();
  GuideEntry::OnLevelDetailsShown(buttons_[2]->image);
  GuideEntry::OnEvaluationContinued();
  EXPECT_EQ(Guide::Instance->guideConfig.index, 15);
  EXPECT_FALSE(Guide::Instance->node()->activeSelf());
  EXPECT_TRUE(reports_.empty());
}

}  // namespace
}  // namespace atelier

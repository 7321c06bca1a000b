#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/panel_controller.h"
#include "data/common_data.h"
#include "data/dialogue_settings.h"
#include "data/game_data.h"
#include "data/language_manager.h"
#include "data/prefs_store.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "story/level_select_panel.h"
#include "story/plot_backlog_panel.h"
#include "story/plot_command.h"
#include "story/plot_guide_panel.h"
#include "story/plot_item.h"
#include "story/story_ending.h"
#include "support/game_screen_test.h"
#include "support/log_capture.h"
#include "tutorial/guide.h"

namespace atelier {
namespace {

using testsupport::RunFrame;
using testsupport::RunSeconds;
using testsupport::StandInPanel;

// The dialogue screen on the shipped levels, with the dress panel replaced by a stand-in that
// records how it was opened. Auto-play is driven one fixed tick at a time.
class PlotDialogueTest : public testsupport::GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    RegisterStandIn(PanelId::DressPanel);
    CommonData::Instance().SetIsAuto(false);
    // Whole lines at once, fading in: the timing these tests check unless they set a speed.
    DialogueSettings::WriteTextSpeed(PrefsStore::Instance(), TextSpeed::Instant);
  }

  PlotGuidePanel* OpenDialogue(int level) {
    CommonData::Instance().currentSaveID = level;
    PlotGuidePanel* panel = PanelController::Instance().Open<PlotGuidePanel>();
    EXPECT_NE(panel, nullptr);
    return panel;
  }

  // Leaves only the first `count` lines in the level's script.
  static void TrimScript(int level, std::size_t count) {
    CommonData::Instance().Dic_PlotlevelItem.Find(level)->resize(count);
  }

  static void FixedTicks(int count) {
    for (int i = 0; i < count; ++i)
      platform::Scheduler::Get().RunFixedUpdates(platform::Time::kFixedDeltaTime);
  }

  static void TapBox(PlotGuidePanel* panel) {
    PlotItem* line = panel->command()->currentPlotItem.get();
    ASSERT_NE(line, nullptr);
    platform::Node* background = line->box()->Find(std::string(BoxName(line->userType())) + "/BG");
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->GetComponent<platform::Button>()->Click());
  }

  static void Press(PlotGuidePanel* panel, const char* path) {
    ASSERT_TRUE(panel->FindWidget<platform::Button>(path)->Click()) << path;
    RunSeconds(0.25);  // The press effect runs the action after 0.2 s.
  }

  static int DressOpenings() {
    int count = 0;
    for (const std::string& name : StandInPanel::opened) count += name == "DressPanel" ? 1 : 0;
    return count;
  }
  bool DialogueOpen() const { return PanelController::Instance().Find("PlotGuidePanel") != nullptr; }
};

TEST_F(PlotDialogueTest, LinesUseTheirSpeakersBoxAndTheTextFadesInBeforeTheContinueButton) {
  PlotGuidePanel* panel = OpenDialogue(1);
  PlotCommand* command = panel->command();
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->dialogLength,
            static_cast<int>(CommonData::Instance().Dic_PlotlevelItem.Find(1)->size()));
  EXPECT_EQ(command->currentIndex, 0);
  // Line 1 is the narrator's.
  PlotItem* first = command->currentPlotItem.get();
  EXPECT_EQ(first->userType(), UserType::aside);
  EXPECT_TRUE(first->box()->Find("AsidePanel")->activeSelf());
  EXPECT_FALSE(first->box()->Find("NpcPanel")->activeSelf());
  EXPECT_FALSE(first->continueButton()->activeSelf());
  RunSeconds(0.6);
  EXPECT_TRUE(first->continueButton()->activeSelf());

  // Line 2: Grandma Rose, with her large picture; the first box goes at the end of the frame.
  TapBox(panel);
  RunFrame();
  PlotItem* second = command->currentPlotItem.get();
  EXPECT_EQ(command->currentIndex, 1);
  EXPECT_EQ(second->userType(), UserType::npc);
  platform::Node* npc = second->box()->Find("NpcPanel");
  EXPECT_EQ(npc->Find("BG/Name/Text")->GetComponent<platform::Text>()->text(), "Grandma Rose");
  EXPECT_TRUE(npc->Find("bigpic")->activeSelf());
  EXPECT_EQ(npc->Find("BG/DiaLogTxt")->GetComponent<platform::Text>()->text(),
            LanguageManager::Instance().Text(30102));
  int boxes = 0;
  for (const auto& child : panel->panelTransform->children()) boxes += child->name() == "DiaLogItem" ? 1 : 0;
  EXPECT_EQ(boxes, 1);

  // A tap while the text is still fading advances at once.
  TapBox(panel);
  EXPECT_EQ(command->currentIndex, 2);
}

TEST_F(PlotDialogueTest, AOneLineLevelEndsAtTheFirstTapAndOpensDressingForTheLevel) {
  TrimScript(3, 1);
  PlotGuidePanel* panel = OpenDialogue(3);
  TapBox(panel);
  EXPECT_EQ(panel->command(), nullptr);
  ASSERT_EQ(DressOpenings(), 1);
  ASSERT_EQ(StandInPanel::lastParams.size(), 2u);
  EXPECT_EQ(std::any_cast<DressOpenType>(StandInPanel::lastParams[0]), DressOpenType::Create);
  EXPECT_EQ(std::any_cast<int>(StandInPanel::lastParams[1]), 3);
  RunFrame();
  EXPECT_FALSE(DialogueOpen());
}

// Ticks auto-play lets the current line stand once complete: its wait by length, in fixed ticks.
int AutoTicks(const PlotCommand& command) {
  return static_cast<int>(std::lround(command.AutoWaitSeconds() / PlotCommand::kAutoStep));
}

TEST_F(PlotDialogueTest, AutoPlayWaitsByTheLineLengthAndEndsAfterTheLastLine) {
  DialogueSettings::WriteAutoPlay(PrefsStore::Instance(), 0.5f, 0.02f);
  TrimScript(2, 3);
  PlotGuidePanel* panel = OpenDialogue(2);
  PlotCommand* command = panel->command();
  FixedTicks(150);  // Off: nothing moves and nothing accumulates.
  EXPECT_EQ(command->currentIndex, 0);
  EXPECT_FLOAT_EQ(command->autoTime, 0);

  // Line 1 of level 2 has 71 characters: 0.5 s + 71 x 0.02 s = 1.92 s, 96 ticks.
  const std::size_t first = command->currentPlotItem->characterCount();
  EXPECT_EQ(first, 71u);
  EXPECT_FLOAT_EQ(command->AutoWaitSeconds(), 0.5f + 0.02f * 71);
  panel->OnAutoPlay();
  EXPECT_TRUE(CommonData::Instance().IsAuto());
  FixedTicks(AutoTicks(*command) - 1);
  EXPECT_EQ(command->currentIndex, 0);
  FixedTicks(1);
  EXPECT_EQ(command->currentIndex, 1);

  // Each line gets its own whole wait: a tap halfway starts the count afresh for the next.
  const int second = AutoTicks(*command);
  EXPECT_NE(second, 96);
  FixedTicks(second / 2);
  TapBox(panel);
  EXPECT_EQ(command->currentIndex, 2);
  const int third = AutoTicks(*command);
  FixedTicks(third - 1);
  EXPECT_EQ(DressOpenings(), 0);
  FixedTicks(1);  // The last line was on screen: auto-play ends the dialogue.
  EXPECT_EQ(DressOpenings(), 1);
  FixedTicks(300);
  EXPECT_EQ(DressOpenings(), 1);
  // Auto-play stays on for the next dialogue.
  EXPECT_TRUE(CommonData::Instance().IsAuto());
}

// At a reading speed the line appears character by character; auto-play starts counting only
// once it is all there.
TEST_F(PlotDialogueTest, AutoPlayCountsFromTheEndOfTheReveal) {
  DialogueSettings::WriteTextSpeed(PrefsStore::Instance(), TextSpeed::Fast);
  DialogueSettings::WriteAutoPlay(PrefsStore::Instance(), 1.0f, 0);
  CommonData::Instance().SetIsAuto(true);
  PlotGuidePanel* panel = OpenDialogue(2);
  PlotCommand* command = panel->command();
  // 71 characters at 80 a second: complete in the 45th tick; then 1 s, 50 ticks counted from
  // that one.
  FixedTicks(44);
  EXPECT_TRUE(command->currentPlotItem->IsRevealing());
  EXPECT_FLOAT_EQ(command->autoTime, 0);
  FixedTicks(1);
  EXPECT_FALSE(command->currentPlotItem->IsRevealing());
  FixedTicks(48);
  EXPECT_EQ(command->currentIndex, 0);
  FixedTicks(1);
  EXPECT_EQ(command->currentIndex, 1);
}

TEST_F(PlotDialogueTest, ATapAndAutoPlayEndingInTheSameTickOpenOneDressPanel) {
  TrimScript(2, 1);
  PlotGuidePanel* panel = OpenDialogue(2);
  PlotCommand* command = panel->command();
  panel->OnAutoPlay();
  FixedTicks(AutoTicks(*command) - 1);
  std::weak_ptr<PlotCommand> kept = command->weak_from_this();
  TapBox(panel);  // The end, by hand...
  FixedTicks(1);  // ...and auto-play's last tick in the same frame.
  RunFrame();
  EXPECT_EQ(DressOpenings(), 1);
  EXPECT_TRUE(kept.expired());
  EXPECT_FALSE(DialogueOpen());

  // The cursor on its own: End after End, and advances after the end, do nothing.
  int ends = 0;
  std::vector<PlotJsonItem> lines(2);
  auto content = platform::Node::Create("Content");
  auto cursor = PlotCommand::Create(lines, content.get(), [&] { ++ends; });
  cursor->Advance(0);
  cursor->Advance(1);
  cursor->End();
  cursor->autoTime = 1000;
  CommonData::Instance().SetIsAuto(true);
  cursor->AutoTick();
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(cursor->endPlot);
}

TEST_F(PlotDialogueTest, SkipAsksFirstAndGoesToDressingWithoutReports) {
  PlotGuidePanel* panel = OpenDialogue(1);
  auto* jump = panel->FindWidget<platform::CanvasGroup>("JumpPanel");
  EXPECT_EQ(jump->alpha(), 0);
  Press(panel, "Top/JumpBtn");
  EXPECT_EQ(jump->alpha(), 1);
  EXPECT_EQ(panel->panelTransform->children().back().get(), jump->node()) << "over the line box";
  Press(panel, "JumpPanel/bg/NoButton");
  EXPECT_EQ(jump->alpha(), 0);
  EXPECT_TRUE(DialogueOpen());
  Press(panel, "Top/JumpBtn");
  Press(panel, "JumpPanel/bg/YesButton");
  EXPECT_EQ(DressOpenings(), 1);
  EXPECT_FALSE(DialogueOpen());
  EXPECT_TRUE(events_.empty());
}

TEST_F(PlotDialogueTest, BackReturnsToTheMapAndStopsAutoPlay) {
  TrimScript(1, 1);
  PlotGuidePanel* panel = OpenDialogue(1);
  panel->OnAutoPlay();
  Press(panel, "Top/BackButton");
  EXPECT_NE(PanelController::Instance().Get<LevelSelectPanel>(), nullptr);
  EXPECT_FALSE(DialogueOpen());
  FixedTicks(300);
  EXPECT_EQ(DressOpenings(), 0);
}

// The ending plays its own script over its own background, whatever level was last played, and
// its last line, a skip and the back button all lead to the map, never to dressing.
TEST_F(PlotDialogueTest, TheEndingPlaysItsOwnLinesAndEveryWayOutLeadsToTheMap) {
  const std::vector<PlotJsonItem> ending = StoryEnding::Lines();
  ASSERT_FALSE(ending.empty());
  enum class Leave { LastLine, Skip, Back };
  for (Leave leave : {Leave::LastLine, Leave::Skip, Leave::Back}) {
    SCOPED_TRACE(static_cast<int>(leave));
    CommonData::Instance().currentSaveID = 12;
    PlotGuidePanel* panel = PanelController::Instance().Open<PlotGuidePanel>({PlotScript::Ending});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->script(), PlotScript::Ending);
    ASSERT_EQ(panel->command()->dialogLength, static_cast<int>(ending.size()));
    PlotItem* first = panel->command()->currentPlotItem.get();
    platform::Node* text = first->box()->Find(std::string(BoxName(first->userType())) + "/BG/DiaLogTxt");
    EXPECT_EQ(text->GetComponent<platform::Text>()->text(),
              LanguageManager::Instance().Text(ending.front().contentId));
    const auto& background = panel->FindWidget<platform::Image>("BG")->sprite();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->name, StoryEnding::Scene());
    if (leave == Leave::LastLine) {
      for (std::size_t i = 0; i < ending.size(); ++i) TapBox(panel);
    } else if (leave == Leave::Skip) {
      Press(panel, "Top/JumpBtn");
      Press(panel, "JumpPanel/bg/YesButton");
    } else {
      Press(panel, "Top/BackButton");
    }
    EXPECT_NE(PanelController::Instance().Get<LevelSelectPanel>(), nullptr);
    EXPECT_EQ(DressOpenings(), 0);
    RunFrame();
    EXPECT_FALSE(DialogueOpen());
    PanelController::Instance().Close<LevelSelectPanel>();
    RunFrame();
  }
}

TEST_F(PlotDialogueTest, AutoPlayToggleSwapsTheButtonImagesAndTheContinueButton) {
  PlotGuidePanel* panel = OpenDialogue(1);
  RunSeconds(0.6);
  platform::Node* continueButton = panel->command()->currentPlotItem->continueButton();
  EXPECT_TRUE(continueButton->activeSelf());
  Press(panel, "Top/AutoPlayBtn");
  EXPECT_FALSE(continueButton->activeSelf());
  EXPECT_EQ(panel->FindWidget<platform::Image>("Top/AutoPlayBtn")->color().a, 0);
  EXPECT_EQ(panel->FindWidget<platform::Image>("Top/AutoPlayBtn/AutoPlaySelect")->color().a, 1);
  Press(panel, "Top/AutoPlayBtn");
  EXPECT_TRUE(continueButton->activeSelf());
  EXPECT_EQ(panel->FindWidget<platform::Image>("Top/AutoPlayBtn")->color().a, 1);
  EXPECT_EQ(panel->FindWidget<platform::Image>("Top/AutoPlayBtn/AutoPlaySelect")->color().a, 0);
}

TEST_F(PlotDialogueTest, ALevelWithoutLinesGoesStraightToDressing) {
  TrimScript(4, 0);
  testsupport::LogCapture log;
  OpenDialogue(4);
  FixedTicks(1);
  EXPECT_EQ(DressOpenings(), 1);
  EXPECT_TRUE(log.Contains("no lines"));
}

// At a reading speed the text appears letter by letter; the first tap shows it all (and the
// continue button), the next goes on. The speed comes from the store when the dialogue opens.
TEST_F(PlotDialogueTest, ATapDuringTheRevealCompletesTheLineAndTheNextTapAdvances) {
  DialogueSettings::WriteTextSpeed(PrefsStore::Instance(), TextSpeed::Normal);
  PlotGuidePanel* panel = OpenDialogue(1);
  PlotCommand* command = panel->command();
  PlotItem* line = command->currentPlotItem.get();
  auto* text = line->box()->Find("AsidePanel/BG/DiaLogTxt")->GetComponent<platform::Text>();
  EXPECT_EQ(line->characterCount(), 89u);
  EXPECT_EQ(text->text(), LanguageManager::Instance().Text(30101)) << "the whole text is laid out from the start";
  FixedTicks(25);  // Half a second at 40 characters a second.
  EXPECT_EQ(line->shownCharacters(), 20u);
  EXPECT_EQ(text->visibleCharacters(), 20);
  RunSeconds(0.6);  // The fade is over, the characters are not.
  EXPECT_FALSE(line->continueButton()->activeSelf());

  // Auto-play switched on and off during the reveal does not show the continue button early.
  panel->OnAutoPlay();
  panel->OnAutoPlay();
  EXPECT_FALSE(line->continueButton()->activeSelf());

  TapBox(panel);
  EXPECT_EQ(command->currentIndex, 0) << "the completing tap does not advance";
  EXPECT_FALSE(line->IsRevealing());
  EXPECT_EQ(text->visibleCharacters(), -1);
  EXPECT_TRUE(line->continueButton()->activeSelf());
  TapBox(panel);
  EXPECT_EQ(command->currentIndex, 1);

  // Left alone, a line completes by itself: 65 characters, 82 ticks at 40 a second.
  FixedTicks(81);
  EXPECT_TRUE(command->currentPlotItem->IsRevealing());
  FixedTicks(1);
  EXPECT_FALSE(command->currentPlotItem->IsRevealing());
  RunSeconds(0.5);  // The fade, which runs on frames.
  EXPECT_TRUE(command->currentPlotItem->continueButton()->activeSelf());
}

// The backlog lists the lines so far, speaker and text; while it is open the dialogue waits, and
// closing it comes back to the same line. L opens and closes it, a wheel step back opens it.
TEST_F(PlotDialogueTest, TheBacklogShowsTheLinesSoFarAndReturnsToTheCurrentLine) {
  CommonData::Instance().GameData().SetIsGuide(false);  // No tutorial mask over the wheel.
  PlotGuidePanel* panel = OpenDialogue(1);
  PlotCommand* command = panel->command();
  for (int i = 0; i < 3; ++i) TapBox(panel);
  RunFrame();
  ASSERT_EQ(command->currentIndex, 3);
  platform::Node* box = command->currentPlotItem->box();

  CommonData::Instance().SetIsAuto(true);
  Press(panel, "Top/BacklogBtn");
  auto* backlog = PanelController::Instance().Get<PlotBacklogPanel>();
  ASSERT_NE(backlog, nullptr);
  const std::vector<PlotBacklogPanel::Entry>& entries = backlog->entries();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].speaker, "") << "the narrator has no name";
  EXPECT_EQ(entries[1].speaker, "Grandma Rose");
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].text, LanguageManager::Instance().Text(30101 + static_cast<int>(i)));
  }
  platform::Node* content = backlog->FindNode(PlotBacklogPanel::kContentPath);
  ASSERT_EQ(content->childCount(), 4u);
  EXPECT_FALSE(content->child(0)->Find("Name")->activeSelf());
  EXPECT_EQ(content->child(3)->Find("Text")->GetComponent<platform::Text>()->text(), entries[3].text);

  FixedTicks(1000);  // Auto-play is on, but the dialogue waits behind the backlog.
  EXPECT_EQ(command->currentIndex, 3);
  platform::EventSystem::Get().Dispatch(platform::KeyDown{platform::Key::L});
  RunFrame();
  EXPECT_EQ(PanelController::Instance().Get<PlotBacklogPanel>(), nullptr);
  EXPECT_EQ(command->currentPlotItem->box(), box);
  EXPECT_FALSE(command->paused);
  CommonData::Instance().SetIsAuto(false);

  // The keyboard focus is back on the dialogue: L opens the backlog again, Escape closes it.
  platform::EventSystem::Get().Dispatch(platform::KeyDown{platform::Key::L});
  RunFrame();
  ASSERT_NE(PanelController::Instance().Get<PlotBacklogPanel>(), nullptr);
  EXPECT_TRUE(command->paused);
  platform::EventSystem::Get().Dispatch(platform::KeyDown{platform::Key::Escape});
  RunFrame();
  EXPECT_EQ(PanelController::Instance().Get<PlotBacklogPanel>(), nullptr);

  // A wheel step towards earlier lines over the dialogue opens it; one the other way does not.
  const platform::Vec2 middle{640, 150};  // Over the line box.
  platform::EventSystem::Get().Dispatch(platform::Wheel{middle, {0, -1}});
  RunFrame();
  EXPECT_EQ(PanelController::Instance().Get<PlotBacklogPanel>(), nullptr);
  platform::EventSystem::Get().Dispatch(platform::Wheel{middle, {0, 1}});
  RunFrame();
  EXPECT_NE(PanelController::Instance().Get<PlotBacklogPanel>(), nullptr);
}

// While the tutorial runs, leaving level 1 or 2 for dressing reports it once per install.
TEST_F(PlotDialogueTest, TheTutorialsDialogueReportIsSentOncePerLevel) {
  RegisterGuideComponents();
  CommonData::Instance().GameData().SetIsGuide(true);
  for (int level : {1, 1, 2}) {
    TrimScript(level, 1);
    PlotGuidePanel* panel = OpenDialogue(level);
    EXPECT_NE(Guide::Instance, nullptr);
    TapBox(panel);
    RunFrame();
  }
  EXPECT_EQ(events_, (std::vector<std::string>{"Guide Step=guidedia1", "Guide Step=guidedia2"}));
  EXPECT_EQ(DressOpenings(), 3);
}

}  // namespace
}  // namespace atelier

namespace atelier {
namespace {

// The tutorial's dialogue steps are only the first lines of its level (1-4 in the first part,
// 17-18 in the second); a longer dialogue must not run the dress panel's steps early, and the
// hole must stay on each new line's continue button so that the player can go on.
struct DialogueStepsCase {
  int level;
  bool partOne;
  int lastStep;
};

class TutorialDialogueTest : public PlotDialogueTest,
                             public ::testing::WithParamInterface<DialogueStepsCase> {};

TEST_P(TutorialDialogueTest, OnlyTheDialoguesOwnStepsRunAndTheHoleFollowsEveryLine) {
  const DialogueStepsCase& c = GetParam();
  RegisterGuideComponents();
  GameData& data = CommonData::Instance().GameData();
  data.SetIsGuide(true);
  data.SetIsGuidePart1(c.partOne);
  if (!c.partOne) {
    // The level details showed step 16 on the mask the level map made.
    Guide* guide = Guide::Create();
    ASSERT_NE(guide, nullptr);
    guide->guideConfig.index = 15;
    guide->guideConfig.Step();
  }
  PlotGuidePanel* panel = OpenDialogue(c.level);
  const int lines = panel->command()->dialogLength;
  ASSERT_GT(lines, 4) << "the shipped dialogue is longer than its tutorial steps";
  for (int line = 0; line < lines; ++line) {
    SCOPED_TRACE(line);
    RunSeconds(0.5);
    ASSERT_NE(Guide::Instance, nullptr);
    PlotItem* shown = panel->command()->currentPlotItem.get();
    ASSERT_NE(shown, nullptr);
    platform::Node* button = shown->box()->Find(std::string(BoxName(shown->userType())) + "/BG/ContinueBtn");
    ASSERT_NE(button, nullptr);
    const int expected = c.partOne ? std::min(line + 1, c.lastStep) : std::min(17 + line, c.lastStep);
    EXPECT_EQ(Guide::Instance->guideConfig.index, expected);
    EXPECT_EQ(Guide::Instance->target(), button->GetComponent<platform::Image>());
    EXPECT_FALSE(Guide::Instance->guideConfig.dialogBg->activeSelf()) << "no lesson text over the dialogue";
    TapBox(panel);
  }
  RunFrame();
  std::vector<std::string> dressReports;
  for (const std::string& event : events_) {
    if (event.starts_with("Guide Step=") && event != "Guide Step=12" && event != "Guide Step=13" &&
        !event.starts_with("Guide Step=guidedia"))
      dressReports.push_back(event);
  }
  EXPECT_TRUE(dressReports.empty()) << dressReports.front();
  EXPECT_EQ(DressOpenings(), 1);
}

// At a reading speed a tap that only completes a line is no step of the tutorial: the counter
// moves with the lines, not with the taps.
TEST_F(PlotDialogueTest, UnderTheTutorialACompletingTapIsNotAStep) {
  RegisterGuideComponents();
  CommonData::Instance().GameData().SetIsGuide(true);
  CommonData::Instance().GameData().SetIsGuidePart1(true);
  DialogueSettings::WriteTextSpeed(PrefsStore::Instance(), TextSpeed::Slow);
  PlotGuidePanel* panel = OpenDialogue(1);
  RunSeconds(0.5);
  ASSERT_NE(Guide::Instance, nullptr);
  EXPECT_EQ(Guide::Instance->guideConfig.index, 1);
  ASSERT_TRUE(panel->command()->currentPlotItem->IsRevealing());
  TapBox(panel);
  RunSeconds(0.5);
  EXPECT_EQ(panel->command()->currentIndex, 0);
  EXPECT_EQ(Guide::Instance->guideConfig.index, 1);
  TapBox(panel);
  RunSeconds(0.5);
  EXPECT_EQ(panel->command()->currentIndex, 1);
  EXPECT_EQ(Guide::Instance->guideConfig.index, 2);
}

INSTANTIATE_TEST_SUITE_P(BothParts, TutorialDialogueTest,
                         ::testing::Values(DialogueStepsCase{1, true, 4}, DialogueStepsCase{2, false, 18}));

}  // namespace
}  // namespace atelier

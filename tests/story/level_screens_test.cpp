/*
 * Opens the level map, the level window and the reminder through PanelController and compares the
 * text, sprites and active flags in their node trees with the stored game state. Unlocked levels
 * and results are put in GameData before a panel is opened, because the expectations describe what
 * the panel builds from them. Tables, game data and the chosen level sit in the CommonData
 * singleton, which tests and panels share. After closing a panel the tests run a frame before they
 * open it again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/panel_controller.h"
#include "data/common_data.h"
#include "data/game_data.h"
#include "data/game_enums.h"
#include "data/language_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "story/level_details_panel.h"
#include "story/level_rewards.h"
#include "story/level_select_panel.h"
#include "story/level_tip_panel.h"
#include "story/plot_guide_panel.h"
#include "support/game_screen_test.h"
#include "support/log_capture.h"

namespace atelier {
namespace {

using testsupport::RunFrame;

// The level map and the level windows on the shipped levels (1 open from the start, 2-12 not),
// with the tutorial over unless a test says otherwise.
class LevelScreensTest : public testsupport::GameScreenTest {
 protected:
  // Data() is used only after the base set-up. A test that calls OpenStore() itself has to clear
  // the tutorial flag again.
  void SetUp() override {
    GameScreenTest::SetUp();
    RegisterStandIn(PanelId::DressPanel);
    Data().SetIsGuide(false);
  }

  static GameData& Data() { return CommonData::Instance().GameData(); }

  static LevelSelectPanel* OpenMap() {
    LevelSelectPanel* map = PanelController::Instance().Open<LevelSelectPanel>();
    EXPECT_NE(map, nullptr);
    return map;
  }
  // Null when the content node is missing or holds no entry for that level. An entry is found by
  // its node name, so level 2 is "LevelItem2".
  static platform::Node* Entry(LevelSelectPanel* map, int level) {
    platform::Node* content = map->FindNode(LevelSelectPanel::kContentPath);
    return content ? content->Find("LevelItem" + std::to_string(level)) : nullptr;
  }
  // The level goes in twice, as currentSaveID and as the panel's argument. Choosing an entry on
  // the map sets currentSaveID too, and this helper stands in for that step when a test opens the
  // window directly.
  static LevelDetailsPanel* OpenDetails(int level) {
    CommonData::Instance().currentSaveID = level;
    LevelDetailsPanel* details = PanelController::Instance().Open<LevelDetailsPanel>({level});
    EXPECT_NE(details, nullptr);
    return details;
  }
  static std::string TextAt(PanelBase* panel, const std::string& path) {
    auto* text = panel->FindWidget<platform::Text>(path);
    return text ? text->text() : "<none>";
  }
  // Reads the node's own flag and ignores its parents, so a node under a hidden parent still
  // counts as shown. A path that matches no node counts as not shown.
  static bool Shown(PanelBase* panel, const std::string& path) {
    platform::Node* node = panel->FindNode(path);
    return node != nullptr && node->activeSelf();
  }
};

// One stored state and the entry it must produce. In each row exactly one of lock, star and start
// is true. An absent bestStars differs from 0: absent means never finished and leads to the start
// button, while 0 is a finish and leads to the star row with none lit.
struct EntryCase {
  const char* name;
  int level;
  std::vector<int> unlocked;     // The stored unlocked list before the map is built.
  std::optional<int> bestStars;  // "SuccessedLevel" + level, when stored.
  bool lock;
  bool star;
  bool start;
  int litStars;
};

TEST_F(LevelScreensTest, EntriesShowLockStarsAndStartFromTheStoredResults) {
  const std::vector<EntryCase> cases = {
      {"locked level keeps the layout's lock", 3, {}, std::nullopt, true, false, false, 0},
      {"table-open level unlocks itself", 1, {}, std::nullopt, false, false, true, 0},
      {"unlocked and never played", 2, {1, 2}, std::nullopt, false, false, true, 0},
      {"finished once with no star", 2, {1, 2}, 0, false, true, false, 0},
      {"finished with two stars", 2, {1, 2}, 2, false, true, false, 2},
      {"finished with three stars", 2, {1, 2}, 3, false, true, false, 3},
      {"a stored count above three lights three", 2, {1, 2}, 9, false, true, false, 3},
      {"a result without the unlock stays locked", 4, {1}, 3, true, false, false, 0},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    OpenStore();
    // SetUp() cleared this flag before the store was opened again for this case.
    CommonData::Instance().GameData().SetIsGuide(false);
    for (int id : c.unlocked) Data().SetUnLockLevel(id);
    // Nothing is stored for an absent result, since writing 0 would turn "never played" into
    // "finished with no star".
    if (c.bestStars) Data().SetSuccessedLevel(c.level, *c.bestStars);

    LevelSelectPanel* map = OpenMap();
    // The map has one item for each record of the level table, locked levels included.
    ASSERT_EQ(map->items().size(), CommonData::Instance().Dic_PlotLevelData.size());
    platform::Node* entry = Entry(map, c.level);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Find("Lock")->activeSelf(), c.lock);
    EXPECT_EQ(entry->Find("Star")->activeSelf(), c.star);
    EXPECT_EQ(entry->Find("StartBtnP")->activeSelf(), c.start);
    // Counts the stars by sprite name, and a star without a sprite counts as unlit. The row is
    // read even while it is hidden, so the last case also requires that a locked level with a
    // stored 3 lights none.
    int lit = 0;
    platform::Node* stars = entry->Find("Star");
    for (std::size_t i = 0; i < stars->childCount(); ++i) {
      const auto& sprite = stars->child(i)->GetComponent<platform::Image>()->sprite();
      lit += sprite && sprite->name == "starLevel" ? 1 : 0;
    }
    EXPECT_EQ(lit, c.litStars);
    if (c.start) {
      EXPECT_EQ(entry->Find("StartBtnP/StartBtn/Text")->GetComponent<platform::Text>()->text(), "Play");
    }
    PanelController::Instance().Close<LevelSelectPanel>();
    RunFrame();
    // The closed map must have given up its static Instance by now, because the next case opens a
    // new one.
    EXPECT_EQ(LevelSelectPanel::Instance, nullptr);
  }
}

// Building the map stores the levels that the table opens by itself, which is why the list reads
// {1} though the test never unlocked anything. The second opening finds level 1 already stored.
TEST_F(LevelScreensTest, AFreshGameUnlocksOnlyTheTableOpenLevelsAndKeepsThem) {
  LevelSelectPanel* map = OpenMap();
  EXPECT_EQ(Data().GetUnLockLevel(), std::vector<int>{1});
  EXPECT_EQ(TextAt(map, "Top/BackButton/Text"), "Story");
  EXPECT_EQ(TextAt(map, "Top/Power/Text"), "20");
  PanelController::Instance().Close<LevelSelectPanel>();
  RunFrame();
  OpenMap();
  EXPECT_EQ(Data().GetUnLockLevel(), std::vector<int>{1});  // Not added twice.
}

TEST_F(LevelScreensTest, ChoosingAnEntryPicksTheLevelAndOpensItsWindowOverTheMap) {
  // Unlocked before the map is built, so that entry 2 offers its start button.
  Data().SetUnLockLevel(2);
  LevelSelectPanel* map = OpenMap();
  // Starts from another dress type, so that the switch to Level below can only come from the
  // click.
  CommonData::Instance().dressType = DressType::FreeDom;
  ASSERT_TRUE(Entry(map, 2)->Find("StartBtnP/StartBtn")->GetComponent<platform::Button>()->Click());
  EXPECT_EQ(CommonData::Instance().currentSaveID, 2);
  EXPECT_EQ(CommonData::Instance().dressType, DressType::Level);
  auto* details = PanelController::Instance().Get<LevelDetailsPanel>();
  ASSERT_NE(details, nullptr);
  EXPECT_EQ(details->level(), 2);
  // The map stays open under the window; it closes when the level is started.
  EXPECT_TRUE(IsOpen("LevelSelectPanel"));
  EXPECT_EQ(TextAt(details, "bg/TitleText"), "Picnic by the Sea");
}

TEST_F(LevelScreensTest, DetailsShowLabelsRewardsAndWhatIsAlreadyHad) {
  LevelDetailsPanel* details = OpenDetails(1);
  ASSERT_EQ(details->labels().size(), 2u);
  platform::Node* chips = details->FindNode(LevelDetailsPanel::kLabelContentPath);
  // Asserted, not just expected, because the lines below index the chips.
  ASSERT_EQ(chips->childCount(), 2u);
  auto* cute = chips->child(0)->Find("Text")->GetComponent<platform::Text>();
  EXPECT_EQ(cute->text(), "Cute");
  // Colour channels run from 0 to 1: 0xff gives 1.0 and 0x5c, which is 92, gives 92 / 255, about
  // 0.361.
  EXPECT_NEAR(cute->color().r, 0xff / 255.0f, 1e-3);
  EXPECT_NEAR(cute->color().g, 0x5c / 255.0f, 1e-3);
  EXPECT_EQ(chips->child(0)->GetComponent<platform::Image>()->sprite()->name, "label_1");
  EXPECT_NE(details->FindWidget<platform::Image>("bg/RewardTipItem/item")->sprite(), nullptr);
  EXPECT_NE(details->FindWidget<platform::Image>("bg/RewardSpecialItem/item")->sprite(), nullptr);
  EXPECT_EQ(TextAt(details, "bg/RewardSpecialItem/Specia/Text"), "Special");
  EXPECT_EQ(TextAt(details, "bg/RewardCoinItem/item/Text"), "x100");
  EXPECT_EQ(TextAt(details, "bg/YesButton/Text"), "Let's Go!");
  for (const char* had :
       {"bg/RewardTipItem/Haved", "bg/RewardSpecialItem/Haved", "bg/RewardCoinItem/Haved"}) {
    EXPECT_FALSE(Shown(details, had)) << had;
  }
  PanelController::Instance().Close<LevelDetailsPanel>();
  RunFrame();

  // Owning the pass item and a three-star result mark those two as had; a 0-star finish does not
  // mark the coins.
  const PlotLevelData& level = *CommonData::Instance().Dic_PlotLevelData.Find(1);
  // Takes the first pass reward from the table, so the test follows the data instead of fixing an
  // item id.
  Data().SetDressItem(level.pass.RewardId.front());
  // The 3 comes before the 0, so the second round also needs the later result to replace the
  // better one: with 3 the coins are marked as had, with 0 they are not.
  for (int stars : {3, 0}) {
    Data().SetSuccessedLevel(1, stars);
    details = OpenDetails(1);
    EXPECT_TRUE(Shown(details, "bg/RewardTipItem/Haved"));
    EXPECT_EQ(TextAt(details, "bg/RewardTipItem/Haved/Text"), "Owned");
    // Three stars alone do not mark the special reward; only the pass item was put among the owned
    // items.
    EXPECT_FALSE(Shown(details, "bg/RewardSpecialItem/Haved"));
    EXPECT_EQ(Shown(details, "bg/RewardCoinItem/Haved"), stars > 0) << stars;
    PanelController::Instance().Close<LevelDetailsPanel>();
    RunFrame();
  }
}

TEST_F(LevelScreensTest, ALevelWithoutSpecialRewardOrWithShortListsReadsNothingForWhatIsMissing) {
  // The records are changed in place through the shared tables, and before the window opens, so
  // that it reads the shortened lists.
  PlotLevelData& level = *CommonData::Instance().Dic_PlotLevelData.Find(2);
  level.special.RewardId.clear();
  Condition& condition = *CommonData::Instance().Dic_condition.Find(2);
  // Cuts the weights to one while the wanted labels keep both entries. Index 1 then has a label
  // (9) but no weight, and index 2 has neither.
  condition.percentPasslabel.resize(1);
  // Must exist before the window opens to catch what is logged while it is filled.
  testsupport::LogCapture log;
  LevelDetailsPanel* details = OpenDetails(2);
  EXPECT_FALSE(Shown(details, "bg/RewardSpecialItem/item"));
  EXPECT_FALSE(Shown(details, "bg/RewardSpecialItem/Haved"));
  EXPECT_TRUE(Shown(details, "bg/RewardTipItem/item"));
  // The chips follow the wanted labels, so the missing weight does not remove one.
  EXPECT_EQ(details->labels().size(), 2u);
  // An empty reward list reads as id 0, and 0 must not be looked up as if it were an item.
  EXPECT_FALSE(log.Contains("no record with key 0"));

  EXPECT_EQ(FirstRewardId(level.special), 0);
  EXPECT_EQ(FirstRewardId(level.pass), level.pass.RewardId.front());
  EXPECT_EQ(LabelWeightAt(condition, 0), 600);
  EXPECT_EQ(LabelWeightAt(condition, 1), 0);
  EXPECT_EQ(PassLabelAt(condition, 1), 9);
  EXPECT_EQ(PassLabelAt(condition, 2), 0);
}

TEST_F(LevelScreensTest, StartOpensTheDialogueClosesMapAndWindowAndReportsTheLevel) {
  OpenMap();
  LevelDetailsPanel* details = OpenDetails(1);
  testsupport::GameScreenTest::Press(details->FindNode("bg/YesButton"));
  RunFrame();
  EXPECT_TRUE(IsOpen("PlotGuidePanel"));
  EXPECT_FALSE(IsOpen("LevelSelectPanel"));
  EXPECT_FALSE(IsOpen("LevelDetailsPanel"));
  // Compares the whole list, so opening the map and the window must not report anything of their
  // own.
  EXPECT_EQ(events_, std::vector<std::string>{"StartLevel StartLevel=1"});
  EXPECT_EQ(Data().CoinCount(), CommonData::Instance().GlobalInt("defaultcoin"));  // Starting is free.
}

TEST_F(LevelScreensTest, CoinChangesReachTheMapAndTheWindowUntilTheyClose) {
  LevelSelectPanel* map = OpenMap();
  LevelDetailsPanel* details = OpenDetails(1);
  Data().SetCoinCount(4321);
  EXPECT_EQ(TextAt(map, "Top/Coin/Text"), "4321");
  EXPECT_EQ(TextAt(details, "Top/Coin/Text"), "4321");
  PanelController::Instance().Close<LevelDetailsPanel>();
  PanelController::Instance().Close<LevelSelectPanel>();
  RunFrame();
  // Has no expectation of its own: it sends a change after both panels are gone, which would reach
  // a listener they had left registered.
  Data().SetCoinCount(5);  // Nobody listens any more.
}

// The row of chapters is wider than the map: it opens on the chapter to play next, and its arrows
// turn a page of whole entries, each shown only while the row goes on that way.
TEST_F(LevelScreensTest, TheMapOpensOnTheNextChapterAndItsArrowsTurnPages) {
  // True when both sides of the entry lie inside the viewport, with one unit of tolerance for
  // rounding.
  auto wholeInView = [](LevelSelectPanel* map, int level) {
    const platform::Rect view = map->FindNode("LevelMenu/bg/ScrollRect/ViewPort")->worldRect();
    const platform::Rect entry = Entry(map, level)->worldRect();
    return entry.xMin() >= view.xMin() - 1 && entry.xMax() <= view.xMax() + 1;
  };
  // The record count doubles as the number of the last level, which relies on ids running from 1
  // without gaps.
  const int last = static_cast<int>(CommonData::Instance().Dic_PlotLevelData.size());
  // Every page sits on the first one's grid: no entry cut by an edge, and the page's first entry
  // as far from the left edge as chapter 1 is at the row's start.
  float gridOffset = -1;
  // The first call records gridOffset and later calls compare with it, so that call has to be made
  // on the page that starts with chapter 1. If the view begins at 100 and its first entry at 120,
  // the offset is 20, and later pages must start within one unit of that.
  auto onPageGrid = [&](LevelSelectPanel* map) {
    const platform::Rect view = map->FindNode("LevelMenu/bg/ScrollRect/ViewPort")->worldRect();
    float offset = -1;
    for (int level = 1; level <= last; ++level) {
      const platform::Rect entry = Entry(map, level)->worldRect();
      // An entry that only touches an edge, within one unit, counts as outside. One that is
      // neither outside nor wholly in view is cut.
      const bool outside = entry.xMax() <= view.xMin() + 1 || entry.xMin() >= view.xMax() - 1;
      if (!outside && !wholeInView(map, level))
        return testing::AssertionFailure() << "entry " << level << " is cut";
      // Levels are visited in ascending order, so the first one in view supplies the page's
      // offset.
      if (!outside && offset < 0) offset = entry.xMin() - view.xMin();
    }
    if (gridOffset < 0) gridOffset = offset;
    if (std::fabs(offset - gridOffset) > 1)
      return testing::AssertionFailure()
             << "a page starts " << offset << " from the edge, the first " << gridOffset;
    return testing::AssertionSuccess();
  };
  // The checks below need a row that does not fit on one page.
  ASSERT_GT(last, 8);

  LevelSelectPanel* map = OpenMap();  // A new player: only the first chapter is open.
  EXPECT_TRUE(wholeInView(map, 1));
  EXPECT_FALSE(wholeInView(map, last));
  EXPECT_TRUE(onPageGrid(map));
  EXPECT_FALSE(Shown(map, LevelSelectPanel::kBackArrowPath));
  EXPECT_TRUE(Shown(map, LevelSelectPanel::kForwardArrowPath));
  // The limit on turns ends the loop even if the arrow never hides. Reaching the end within it
  // takes at least one new entry per turn.
  for (int turns = 0; Shown(map, LevelSelectPanel::kForwardArrowPath) && turns < last; ++turns) {
    Press(map->FindNode(LevelSelectPanel::kForwardArrowPath));
    EXPECT_TRUE(onPageGrid(map)) << "after " << turns + 1 << " turns";
  }
  EXPECT_TRUE(wholeInView(map, last)) << "the arrow stops at the end of the row";
  EXPECT_TRUE(Shown(map, LevelSelectPanel::kBackArrowPath));
  PanelController::Instance().Close<LevelSelectPanel>();
  RunFrame();

  // All but the last chapter won: the map opens on the last one, its start button in view.
  for (int level = 1; level <= last; ++level) Data().SetUnLockLevel(level);
  // With twelve levels, 1 to 11 get a result and 12 is the only one left to play.
  for (int level = 1; level < last; ++level) Data().SetSuccessedLevel(level, 2);
  map = OpenMap();
  EXPECT_TRUE(wholeInView(map, last));
  // gridOffset still comes from the first map, so the last page is held to the same left margin as
  // the opening page.
  EXPECT_TRUE(onPageGrid(map)) << "opened on the last page";
  EXPECT_FALSE(Shown(map, LevelSelectPanel::kForwardArrowPath));
  for (int turns = 0; Shown(map, LevelSelectPanel::kBackArrowPath) && turns < last; ++turns) {
    Press(map->FindNode(LevelSelectPanel::kBackArrowPath));
    EXPECT_TRUE(onPageGrid(map)) << "after " << turns + 1 << " turns back";
  }
  EXPECT_TRUE(wholeInView(map, 1));
  EXPECT_TRUE(Shown(map, LevelSelectPanel::kForwardArrowPath));
}

// Each script line must become one text node, in script order and in the current language. The
// button at the bottom only closes the window.
TEST_F(LevelScreensTest, TheReminderListsTheWholeDialogueAndTheWantedLabels) {
  LevelTipPanel* tip = PanelController::Instance().Open<LevelTipPanel>({3});
  ASSERT_NE(tip, nullptr);
  const auto& script = *CommonData::Instance().Dic_PlotlevelItem.Find(3);
  EXPECT_EQ(tip->lineCount(), script.size());
  platform::Node* lines = tip->FindNode(LevelTipPanel::kLineContentPath);
  ASSERT_EQ(lines->childCount(), script.size());
  for (std::size_t i = 0; i < script.size(); ++i) {
    EXPECT_EQ(lines->child(i)->GetComponent<platform::Text>()->text(),
              LanguageManager::Instance().Text(script[i].contentId));
  }
  EXPECT_EQ(tip->FindNode(LevelTipPanel::kLabelContentPath)->childCount(), 2u);
  EXPECT_EQ(TextAt(tip, "bg/TitleText"), "Story So Far");
  testsupport::GameScreenTest::Press(tip->FindNode("bg/YesButton"));
  RunFrame();
  EXPECT_FALSE(IsOpen("LevelTipPanel"));
}

}  // namespace
}  // namespace atelier

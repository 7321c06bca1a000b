#include "story/evaluate_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "core/panel_controller.h"
#include "data/common_data.h"
#include "data/event_temp_data.h"
#include "data/game_data.h"
#include "data/language_manager.h"
#include "data/prefs_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/ads_controller.h"
#include "story/outfit_score.h"
#include "story/plot_guide_panel.h"
#include "story/story_ending.h"
#include "support/game_screen_test.h"
#include "support/log_capture.h"
#include "support/sound_recorder.h"

namespace atelier {
namespace {

using testsupport::RunFrame;
using testsupport::RunSeconds;

// A rewarded-video service the test answers by hand: it keeps the last request's reward.
class HandAnsweredAds : public IAds {
 public:
  void InitAds() override {}
  bool PlayStimulateAds(std::function<void()> action, const std::string&) override {
    // Counted before fill is looked at, so a refused request counts too. A true result only says
    // that a video started; the reward waits in pending until the test runs it or drops it.
    ++requests;
    if (!fill) return false;
    pending = std::move(action);
    return true;
  }
  bool fill = true;
  int requests = 0;
  std::function<void()> pending;
};

// Level 1 of the shipped tables (pass item 9005, special item 15006, 100 coins per pass) on the
// bare character: a dress, a coat and shoes earn one star; a pair of socks fails.
class EvaluatePanelTest : public testsupport::GameScreenTest {
 protected:
  static constexpr int kPass = 9005;
  static constexpr int kSpecial = 15006;

  void SetUp() override {
    GameScreenTest::SetUp();
    WireEvaluate();
    for (PanelId id : {PanelId::LevelSelectPanel, PanelId::GuideRewardPanel, PanelId::DiaryUnLockPanel})
      RegisterStandIn(id);
    auto ads = std::make_unique<HandAnsweredAds>();
    // Ownership moves to the controller below. The raw pointer keeps the stub within reach and is
    // valid until TearDown resets AdsInstance.
    ads_ = ads.get();
    AdsController::Instance().AdsInstance = std::move(ads);
    // With the tutorial on, the continue button leads to the tutorial reward instead of the map,
    // so the fixture turns it off and one test turns it back on.
    Data().SetIsGuide(false);
    // A known balance makes the payout readable: 600 after a first win, 500 when nothing is paid.
    Data().SetCoinCount(500);
    CommonData::Instance().currentSaveID = 1;
  }
  void TearDown() override {
    // Destroys the stub, so ads_ must not be used from here on.
    AdsController::Instance().AdsInstance.reset();
    GameScreenTest::TearDown();
  }
  GameData& Data() { return CommonData::Instance().GameData(); }
  EvaluatePanel* Play(std::vector<int> extra) {
    // The bare character wears these six items in each run; only the extras differ between a win
    // and a failure. The outfit has to be in place before the panel opens.
    std::vector<int> worn = {40315, 1002, 40213, 4045, 4052, 4061};
    worn.insert(worn.end(), extra.begin(), extra.end());
    CommonData::Instance().localRoleDataItems = worn;
    EvaluatePanel* panel = PanelController::Instance().Open<EvaluatePanel>();
    EXPECT_NE(panel, nullptr);
    // This must outlast the whole sequence. If a step of it grows longer, raise the number, or the
    // tests look for the outcome before it is shown.
    RunSeconds(16);  // lines, bar, grade, judge, outcome, star reveal and fades
    return panel;
  }
  EvaluatePanel* PlayWin() { return Play({11003, 8001, 13002}); }
  platform::Node* Find(EvaluatePanel* panel, const char* path) { return panel->panelTransform->Find(path); }
  std::string TextAt(EvaluatePanel* panel, const char* path) {
    platform::Node* node = Find(panel, path);
    // A missing node gives a marker with its path, so the comparison fails with a readable message
    // instead of a null access.
    return node != nullptr ? node->GetComponent<platform::Text>()->text()
                           : "<missing " + std::string(path) + ">";
  }
  std::string SpriteAt(EvaluatePanel* panel, const char* path) {
    platform::Node* node = Find(panel, path);
    auto* image = node != nullptr ? node->GetComponent<platform::Image>() : nullptr;
    // The marker covers a missing node, a node without an Image and an Image without a sprite
    // alike.
    return image != nullptr && image->sprite() ? image->sprite()->name
                                               : "<none at " + std::string(path) + ">";
  }
  static int ActiveChildren(platform::Node* node) {
    int active = 0;
    for (const auto& child : node->children()) active += child->activeSelf() ? 1 : 0;
    return active;
  }
  int Count(const std::vector<int>& list, int id) {
    return static_cast<int>(std::count(list.begin(), list.end(), id));
  }

  HandAnsweredAds* ads_ = nullptr;
};

// Follows one result through its whole life: the first win and its payout, a refused video, a
// video closed early, a paid one reported twice, and the way back to the map.
TEST_F(EvaluatePanelTest, AOneStarWinPaysOnceAndAPaidUpgradeGrantsTheSpecialItemOnce) {
  EvaluatePanel* panel = PlayWin();
  ASSERT_EQ(panel->starCount, 1);
  EXPECT_TRUE(Find(panel, "WonPanel")->activeSelf());
  EXPECT_TRUE(panel->rewardsGranted());
  // The 500 coins of SetUp plus 100 for the first pass.
  EXPECT_EQ(Data().CoinCount(), 600);
  EXPECT_EQ(Count(Data().GetDressItem(), kPass), 1);
  EXPECT_EQ(Data().GetSuccessedLevel(1), 1);
  // Winning level 1 unlocks level 2, listed once.
  EXPECT_EQ(Count(Data().GetUnLockLevel(), 2), 1);
  EXPECT_EQ(std::count(events_.begin(), events_.end(), "LevelWon LevelWon=1"), 1);
  // Label lines: the name, two spaces, floor(points) times the display multiplier (10).
  EXPECT_EQ(TextAt(panel, "MenuPanel/LabelTxt0/Text"), "Cute  1750");
  // The points are floored before they are multiplied, so anything from 7 up to just below 8 reads
  // as 70.
  EXPECT_EQ(TextAt(panel, "MenuPanel/LabelTxt1/Text"), "Casual  70");
  EXPECT_EQ(TextAt(panel, "MenuPanel/LabelTxt2/Text"), "Other  700");
  EXPECT_TRUE(Find(panel, "Top/star1")->activeSelf());
  EXPECT_FALSE(Find(panel, "Top/star2")->activeSelf());
  EXPECT_EQ(SpriteAt(panel, "MenuPanel/Evaluate/Anim/bg/A"), GradeForStars(1));
  EXPECT_EQ(TextAt(panel, "MenuPanel/biaoqing/eva/Text"), LanguageManager::Instance().Text(10318));
  platform::Node* three = Find(panel, "WonPanel/Panel/ThreeBtn");
  ASSERT_TRUE(three->activeSelf());
  // One lit star over three slots, so the result reads as one of three; the continue button
  // keeps its place beside the offer.
  platform::Node* slots = Find(panel, "WonPanel/Panel/Title/Slots");
  ASSERT_NE(slots, nullptr);
  EXPECT_EQ(ActiveChildren(slots), 3);
  EXPECT_EQ(ActiveChildren(Find(panel, "WonPanel/Panel/Title/Star_01_Anim_05")), 1);
  platform::Node* yes = Find(panel, "WonPanel/Panel/YesButton");
  // The button stands at x 0 when it is centred, so a positive value means it has moved to the
  // right of the centre.
  EXPECT_GT(yes->anchoredPosition().x, 0.0f);

  // No video to show, then a video closed early: nothing changes and the offer stays.
  ads_->fill = false;
  Press(three);
  ads_->fill = true;
  Press(three);
  // Dropping the callback without running it is a video closed early: the panel hears nothing more
  // about it.
  ads_->pending = nullptr;
  // One refused request and one that was never paid out.
  EXPECT_EQ(ads_->requests, 2);
  EXPECT_TRUE(three->activeSelf());
  EXPECT_EQ(Count(Data().GetDressItem(), kSpecial), 0);
  EXPECT_EQ(Data().GetSuccessedLevel(1), 1);

  // A video that pays: the special item once, three stars, no coins, the offer gone.
  Press(three);
  // Kept in a local copy so that the same reward can be run twice, as by a service that reports
  // one video two times.
  std::function<void()> reward = ads_->pending;
  ASSERT_TRUE(reward);
  reward();
  reward();  // a second payout of the same request adds nothing
  RunSeconds(1);
  EXPECT_EQ(Count(Data().GetDressItem(), kSpecial), 1);
  EXPECT_EQ(Count(Data().GetDressItemNewUnUsered(), kSpecial), 1);
  EXPECT_EQ(Data().GetSuccessedLevel(1), 3);
  EXPECT_EQ(Data().CoinCount(), 600);
  EXPECT_FALSE(three->activeSelf());
  // Behind the won panel the grade, the judge and the bar's stars read as three stars now.
  EXPECT_EQ(SpriteAt(panel, "MenuPanel/Evaluate/Anim/bg/A"), GradeForStars(3));
  // The picture behind the grade uses the grade's own sprite name with _0 added, so the two have
  // to change together.
  EXPECT_EQ(SpriteAt(panel, "MenuPanel/Evaluate/Anim/bg"), GradeForStars(3) + "_0");
  EXPECT_EQ(TextAt(panel, "MenuPanel/biaoqing/eva/Text"), LanguageManager::Instance().Text(10320));
  EXPECT_EQ(SpriteAt(panel, "MenuPanel/biaoqing/Image"), "Kaixin");
  EXPECT_TRUE(Find(panel, "Top/star3")->activeSelf());
  EXPECT_EQ(panel->FindWidget<platform::Image>("Top/Slider/Front")->fillAmount(), 1.0f);
  EXPECT_EQ(yes->anchoredPosition().x, 0.0f) << "alone on its row, the continue button is centred";
  EXPECT_EQ(ActiveChildren(Find(panel, "WonPanel/Panel/Title/Star_01_Anim_05")), 3);
  EXPECT_TRUE(Find(panel, "WonPanel/Panel/Reward/ViewPort/Mask/Content/RewardSpecialItem")->activeSelf());

  Press(Find(panel, "WonPanel/Panel/YesButton"));
  RunFrame();
  EXPECT_FALSE(IsOpen("EvaluatePanel"));
  EXPECT_EQ(testsupport::StandInPanel::opened, std::vector<std::string>{"LevelSelectPanel"});
}

// Judging has its own music, each star that appears is heard, and then what the win pays; a paid
// upgrade is heard as a reward once more.
TEST_F(EvaluatePanelTest, JudgingPlaysItsTrackAndEachStarAndTheRewardAreHeard) {
  // Recording starts before the panel opens; otherwise the judging track could be missed.
  testsupport::HeardSounds heard;
  EvaluatePanel* panel = PlayWin();
  ASSERT_EQ(panel->starCount, 1);
  EXPECT_EQ(heard.LastTrack(), "bgm_judging.ogg");
  EXPECT_EQ(heard.Count("effect sfx_star.ogg"), 1);
  // One sound for the whole payout, although this win pays both an item and coins.
  EXPECT_EQ(heard.Count("effect sfx_reward.ogg"), 1);
  const auto star = std::find(heard.calls.begin(), heard.calls.end(), "effect sfx_star.ogg");
  const auto paid = std::find(heard.calls.begin(), heard.calls.end(), "effect sfx_reward.ogg");
  // Both iterators point into the same list of calls, so the smaller one is the sound heard
  // earlier.
  EXPECT_LT(star, paid) << "the stars first";

  Press(Find(panel, "WonPanel/Panel/ThreeBtn"));
  // Running an empty std::function throws, so the test stops here if the button made no request.
  ASSERT_TRUE(ads_->pending);
  ads_->pending();
  RunSeconds(1);
  // One for the win and one for the upgrade.
  EXPECT_EQ(heard.Count("effect sfx_reward.ogg"), 2);
}

TEST_F(EvaluatePanelTest, ALevelWithThreeStarsOffersNoUpgradeAndPaysNothingAgain) {
  // The stored three stars and both items are set before the panel opens, which is the state an
  // earlier full win leaves behind.
  Data().SetSuccessedLevel(1, 3);
  Data().SetDressItem(kPass);
  Data().SetDressItem(kSpecial);
  testsupport::HeardSounds heard;
  EvaluatePanel* panel = PlayWin();
  ASSERT_EQ(panel->starCount, 1);
  EXPECT_EQ(heard.Count("effect sfx_reward.ogg"), 0) << "nothing paid, nothing heard";
  // This run earned one star only, yet there is no offer: the stored best result decides, not the
  // stars of the run.
  EXPECT_FALSE(Find(panel, "WonPanel/Panel/ThreeBtn")->activeSelf());
  EXPECT_EQ(Find(panel, "WonPanel/Panel/YesButton")->anchoredPosition().x, 0.0f);
  // Called directly because the button is hidden. The handler has to hold back by itself, so the
  // service sees no request.
  panel->OnThreeStar();
  EXPECT_EQ(ads_->requests, 0);
  EXPECT_EQ(Data().GetSuccessedLevel(1), 3);
  EXPECT_EQ(Data().CoinCount(), 500);
  EXPECT_EQ(Count(Data().GetDressItem(), kPass), 1);
  EXPECT_EQ(Count(Data().GetDressItem(), kSpecial), 1);
  // The owned marks show what the player had before this evaluation.
  EXPECT_TRUE(Find(panel, "WonPanel/Panel/Reward/ViewPort/Mask/Content/RewardTipItem/Haved")->activeSelf());
}

TEST_F(EvaluatePanelTest, EachLevelIsJudgedInTheSceneItsRowNames) {
  auto background = [](EvaluatePanel* panel) {
    auto* image = panel->FindWidget<platform::Image>("BG");
    return image != nullptr && image->sprite() ? image->sprite()->name : "<none>";
  };
  // The picture is read straight after opening, with no frame run in between, so the scene has to
  // be set while the panel opens.
  for (int level : {3, 8}) {
    CommonData::Instance().currentSaveID = level;
    CommonData::Instance().localRoleDataItems = {40315, 1002, 40213, 4045, 4052, 4061, 11003};
    EvaluatePanel* panel = PanelController::Instance().Open<EvaluatePanel>();
    ASSERT_NE(panel, nullptr);
    // The expected name is taken from the level's own row, so the test follows the table when a
    // scene is changed there.
    EXPECT_EQ(background(panel), CommonData::Instance().Dic_PlotLevelData.Find(level)->evaluateSene);
    PanelController::Instance().Close(PanelId::EvaluatePanel);
    RunSeconds(0.5);
  }
  // A scene the bundle lacks: one line, and the layout's own picture stays.
  CommonData::Instance().Dic_PlotLevelData.Find(5)->evaluateSene = "no_such_scene";
  CommonData::Instance().currentSaveID = 5;
  // Capturing starts before the panel opens, since the line is logged while it sets its
  // background.
  testsupport::LogCapture log;
  EvaluatePanel* panel = PanelController::Instance().Open<EvaluatePanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(background(panel), "30004");
  EXPECT_EQ(log.Count("level 5 judging scene \"no_such_scene\" is not in choosescene"), 1);
}

TEST_F(EvaluatePanelTest, AFailureSuggestsTheLevelsItemsAndRecordsZeroOnlyOnce) {
  // The socks alone do not pass the level, so the run ends with no star and the fail panel.
  EvaluatePanel* panel = Play({12001});
  ASSERT_EQ(panel->starCount, 0);
  EXPECT_TRUE(Find(panel, "Failpanel")->activeSelf());
  EXPECT_FALSE(Find(panel, "WonPanel")->activeSelf());
  platform::Node* content = Find(panel, "Failpanel/Panel/PlotTipScrollRect/ViewPort/Mask/Content");
  ASSERT_EQ(content->childCount(), 4u);  // tipId of level 1
  EXPECT_EQ(content->child(0)->name(), "RewardTipItem11016");
  EXPECT_TRUE(content->child(0)->Find("Haved")->activeSelf());
  EXPECT_EQ(Data().GetSuccessedLevel(1), 0);
  // A recorded 0 is not the same as no record. The key shows that the failure was really written.
  EXPECT_TRUE(PrefsStore::Instance().HasKey("SuccessedLevel1"));
  // A failure leaves the coins at their starting 500 and unlocks no level.
  EXPECT_EQ(Data().CoinCount(), 500);
  EXPECT_TRUE(Data().GetUnLockLevel().empty());
  Press(Find(panel, "Failpanel/Panel/YesButton"));
  RunFrame();
  EXPECT_FALSE(IsOpen("EvaluatePanel"));
  EXPECT_EQ(testsupport::StandInPanel::opened, std::vector<std::string>{"LevelSelectPanel"});
}

TEST_F(EvaluatePanelTest, AFailureAfterAWinKeepsTheResult) {
  // An earlier result of two stars; the run below ends with none and must not overwrite it.
  Data().SetSuccessedLevel(1, 2);
  Play({12001});
  EXPECT_EQ(Data().GetSuccessedLevel(1), 2);
}

TEST_F(EvaluatePanelTest, TheFirstWinOfLevelTwoOpensTheDiaryUnlockThenTheMap) {
  CommonData::Instance().currentSaveID = 2;
  EvaluatePanel* panel = Play({11001, 8006, 15005});
  ASSERT_GE(panel->starCount, 1);
  // Level 2 is a special case: its first win leads to the diary unlock, where other levels go
  // straight to the map.
  Press(Find(panel, "WonPanel/Panel/YesButton"));
  EXPECT_TRUE(EventTempData::Instance().IsFirstSuccessLevel2());
  EXPECT_EQ(testsupport::StandInPanel::opened, std::vector<std::string>{"DiaryUnLockPanel"});
  EXPECT_FALSE(Find(panel, "WonPanel")->activeSelf());
  // The evaluation is closed by hand here so that the second run opens a new one.
  PanelController::Instance().Close("EvaluatePanel");
  RunFrame();

  CommonData::Instance().currentSaveID = 2;
  panel = Play({11001, 8006, 15005});
  // IsFirstSuccessLevel2 is already true at this point, so the same win now leads to the map.
  Press(Find(panel, "WonPanel/Panel/YesButton"));
  // The list still holds the diary panel of the first run, so only its last entry is compared.
  EXPECT_EQ(testsupport::StandInPanel::opened.back(), "LevelSelectPanel");
}

// Only the first win of the last chapter continues into the ending; it is marked shown as it
// opens, and the chapter before the last or a later win goes to the map.
TEST_F(EvaluatePanelTest, TheFirstWinOfTheLastChapterPlaysTheEndingOnceThenTheMap) {
  RegisterStandIn(PanelId::DressPanel);
  const int last = StoryEnding::LastLevel();
  ASSERT_GT(last, 2);
  // A level's suggested items carry its labels: worn together they win it.
  auto suggested = [](int level) { return CommonData::Instance().Dic_PlotLevelData.Find(level)->tipId; };
  CommonData::Instance().currentSaveID = last - 1;
  // Wins the chapter before the last in one go: Play returns with the outcome shown, and
  // continuing goes to the map without touching the ending flag.
  Press(Find(Play(suggested(last - 1)), "WonPanel/Panel/YesButton"));
  EXPECT_EQ(testsupport::StandInPanel::opened, std::vector<std::string>{"LevelSelectPanel"});
  EXPECT_FALSE(EventTempData::Instance().IsStoryEndingShown());
  RunFrame();

  CommonData::Instance().currentSaveID = last;
  EvaluatePanel* panel = Play(suggested(last));
  ASSERT_GE(panel->starCount, 1);
  Press(Find(panel, "WonPanel/Panel/YesButton"));
  // The flag is already set when the ending opens, not when it finishes, so an ending left halfway
  // is not played again.
  EXPECT_TRUE(EventTempData::Instance().IsStoryEndingShown());
  ASSERT_NE(PlotGuidePanel::Instance, nullptr);
  EXPECT_EQ(PlotGuidePanel::Instance->script(), PlotScript::Ending);
  // The one entry is the map opened after the chapter before; the ending has added none.
  EXPECT_EQ(testsupport::StandInPanel::opened.size(), 1u) << "no map under the ending";
  RunFrame();
  EXPECT_EQ(PanelController::Instance().Find("EvaluatePanel"), nullptr);
  // The ending is closed first, so that the null check at the end shows the later win did not open
  // it again.
  PanelController::Instance().Close<PlotGuidePanel>();
  RunFrame();

  CommonData::Instance().currentSaveID = last;
  Press(Find(Play(suggested(last)), "WonPanel/Panel/YesButton"));
  EXPECT_EQ(testsupport::StandInPanel::opened.back(), "LevelSelectPanel");
  EXPECT_EQ(PlotGuidePanel::Instance, nullptr);
}

TEST_F(EvaluatePanelTest, DuringTheTutorialContinuingOpensTheTutorialRewardAndReportsStep11) {
  // Turns the tutorial back on after SetUp cleared it, before the panel opens.
  Data().SetIsGuide(true);
  EvaluatePanel* panel = PlayWin();
  Press(Find(panel, "WonPanel/Panel/YesButton"));
  // The tutorial reward takes the place of the map, which is missing from the list.
  EXPECT_EQ(testsupport::StandInPanel::opened, std::vector<std::string>{"GuideRewardPanel"});
  EXPECT_EQ(std::count(events_.begin(), events_.end(), "Guide Step=11"), 1);
}

}  // namespace
}  // namespace atelier

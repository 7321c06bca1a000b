#include "tutorial/guide_reward_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/panel_controller.h"
#include "core/system_language.h"
#include "data/common_data.h"
#include "data/game_data.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "services/ads_controller.h"
#include "support/game_screen_test.h"
#include "support/sound_recorder.h"
#include "tutorial/get_guide_reward_panel.h"
#include "tutorial/guide_gift.h"
#include "tutorial/tutorial_wiring.h"

namespace atelier {
namespace {

using testsupport::RunFrame;
using testsupport::RunSeconds;
using testsupport::StandInPanel;

// A rewarded-video service answered by hand; it keeps every request's reward, so a test can pay
// out a stale request after a newer one.
class HandAnsweredAds : public IAds {
 public:
  void InitAds() override {}
  // With `fill` off the request is refused and its reward dropped; otherwise the reward waits in
  // `rewards` and nothing is paid until PayAll.
  bool PlayStimulateAds(std::function<void()> action, const std::string&) override {
    if (!fill) return false;
    rewards.push_back(std::move(action));
    return true;
  }
  // The list is swapped out before paying, so a reward that asks for another video can add to
  // `rewards` without disturbing the loop. Such a new request waits for the next PayAll.
  void PayAll() {
    std::vector<std::function<void()>> paying;
    paying.swap(rewards);
    for (auto& reward : paying) reward();
  }
  // Whether a video is available to show.
  bool fill = true;
  // Rewards not yet paid, oldest first. Clearing the list stands for videos closed before their
  // end.
  std::vector<std::function<void()>> rewards;
};

// The two gift windows on the shipped content ("guideGift1" 10007#13002#16002, "guideGift2"
// 17003#15007#14005), over a stand-in evaluation, with a stand-in level map.
class GuideRewardPanelTest : public testsupport::GameScreenTest {
 protected:
  // Compared as whole lists with the items owned, so order and repeats count as well as the ids.
  const std::vector<int> kFree{10007, 13002, 16002};
  const std::vector<int> kVideo{17003, 15007, 14005};

  void SetUp() override {
    GameScreenTest::SetUp();
    WireTutorial();
    PanelController::RegisterPanelType<GetGuideRewardPanel>(PanelId::GetGuideRewardPanel);
    for (PanelId id : {PanelId::EvaluatePanel, PanelId::LevelSelectPanel}) RegisterStandIn(id);
    auto ads = std::make_unique<HandAnsweredAds>();
    // The raw pointer is taken before ownership moves to the controller; it is valid until
    // TearDown resets AdsInstance.
    ads_ = ads.get();
    AdsController::Instance().AdsInstance = std::move(ads);
    Data().SetIsGuide(true);
    PanelController::Instance().Open(PanelId::EvaluatePanel);
    RunFrame();
  }
  void TearDown() override {
    // Releasing the service also drops the reward callbacks it still holds, before the base class
    // tears down.
    AdsController::Instance().AdsInstance.reset();
    GameScreenTest::TearDown();
  }
  GameData& Data() { return CommonData::Instance().GameData(); }
  GuideRewardPanel* OpenGift() {
    auto* panel = PanelController::Instance().Open<GuideRewardPanel>();
    EXPECT_NE(panel, nullptr);
    RunFrame();
    return panel;
  }
  static platform::Button* ButtonAt(PanelBase* panel, const char* path) {
    return panel->FindWidget<platform::Button>(path);
  }
  // Taps a button `times` times in one frame, then lets the press effect run.
  static void TapQuickly(PanelBase* panel, const char* path, int times = 2) {
    platform::Button* button = ButtonAt(panel, path);
    ASSERT_NE(button, nullptr) << path;
    for (int i = 0; i < times; ++i) button->Click();
    RunSeconds(0.25);
  }
  // Matches the whole recorded text, name and parameter together, as in "Guide Step=Step11_Gift".
  int Count(const std::string& event) const {
    return static_cast<int>(std::count(events_.begin(), events_.end(), event));
  }
  int Opened(const std::string& name) const {
    return static_cast<int>(std::count(StandInPanel::opened.begin(), StandInPanel::opened.end(), name));
  }

  HandAnsweredAds* ads_ = nullptr;
};

TEST_F(GuideRewardPanelTest, TheFreeGiftShowsItsItemsAndIsGrantedOnceHoweverOftenItIsTapped) {
  GuideRewardPanel* panel = OpenGift();
  EXPECT_EQ(panel->freeGift, kFree);
  EXPECT_EQ(panel->videoGift, kVideo);
  platform::Node* content = panel->FindNode(GuideRewardPanel::kGiftContentPath);
  ASSERT_EQ(content->childCount(), kFree.size());
  for (std::size_t i = 0; i < content->childCount(); ++i) {
    auto* picture = content->child(i)->Find("item")->GetComponent<platform::Image>();
    EXPECT_NE(picture->sprite(), nullptr) << "gift entry " << i;
  }
  EXPECT_FALSE(panel->FindNode("SurprisePanel")->activeSelf());

  TapQuickly(panel, "Panel/bg/NoButton");
  TapQuickly(panel, "Panel/bg/NoButton");  // A tap that was already on its way.
  // Calls the handler directly, past the button, so the single grant cannot depend on the button
  // being hidden or disabled.
  panel->OnTakeFreeGift();
  EXPECT_EQ(Data().GetDressItem(), kFree);
  EXPECT_EQ(Data().GetDressItemNewUnUsered(), kFree);
  EXPECT_EQ(Count("Guide Step=Step11_Gift"), 1);
  EXPECT_FALSE(panel->FindNode("Panel")->activeSelf());
  EXPECT_TRUE(panel->FindNode("SurprisePanel")->activeSelf());

  // The skip button shows only after the offer has been up for two seconds.
  auto* skip = panel->FindWidget<platform::CanvasGroup>("SurprisePanel/JumpBtn");
  // The two TapQuickly calls have already run 0.25 s each, so at most 2 s have passed since the
  // first tap here, and 3 s after the next wait.
  RunSeconds(1.5);
  EXPECT_FALSE(skip->interactable());
  EXPECT_FLOAT_EQ(skip->alpha(), 0);
  RunSeconds(1.0);
  EXPECT_TRUE(skip->interactable());
  EXPECT_FLOAT_EQ(skip->alpha(), 1);
  EXPECT_TRUE(Data().IsGuidePart1()) << "taking the free gift alone does not end the first part";
}

TEST_F(GuideRewardPanelTest, SkippingClosesTheGiftAndTheEvaluationOpensTheMapOnceAndEndsPartOne) {
  GuideRewardPanel* panel = OpenGift();
  TapQuickly(panel, "Panel/bg/NoButton");
  // Long enough for the skip button to become usable, as it ignores the player during the offer's
  // first two seconds.
  RunSeconds(2.5);
  // A video asked for before skipping pays out only after the window has gone.
  TapQuickly(panel, "SurprisePanel/YesButton", 1);
  // Three taps within one frame all arrive before the window can close, yet the map may open only
  // once. `panel` must not be used after this, since the window goes away.
  TapQuickly(panel, "SurprisePanel/JumpBtn", 3);
  RunFrame();
  EXPECT_FALSE(IsOpen("GuideRewardPanel"));
  EXPECT_EQ(PanelController::Instance().Find("GuideRewardPanel"), nullptr) << "it must not stay registered";
  EXPECT_FALSE(IsOpen("EvaluatePanel"));
  EXPECT_EQ(Opened("LevelSelectPanel"), 1);
  EXPECT_FALSE(Data().IsGuidePart1());
  EXPECT_EQ(Count("Guide Step=Step11_AdsGiftSkip"), 1);

  // The reward callback outlives the window that asked for it, so it has to cope with that window
  // being gone.
  ads_->PayAll();
  RunFrame();
  EXPECT_EQ(Data().GetDressItem(), kFree) << "the free gift is kept and nothing is added";
  EXPECT_EQ(Count("Guide Step=Step11_AdsGift"), 0);
  EXPECT_FALSE(IsOpen("GetGuideRewardPanel"));

  // Being closed, the window opens afresh the next time.
  EXPECT_NE(OpenGift(), nullptr);
  EXPECT_TRUE(IsOpen("GuideRewardPanel"));
}

TEST_F(GuideRewardPanelTest, AVideoThatPaysOutGrantsTheVideoGiftOnceAndHandsOverToTheCelebration) {
  GuideRewardPanel* panel = OpenGift();
  TapQuickly(panel, "Panel/bg/NoButton");

  // No video to show, or one closed early: nothing changes and the offer stays.
  ads_->fill = false;
  TapQuickly(panel, "SurprisePanel/YesButton", 1);
  ads_->fill = true;
  TapQuickly(panel, "SurprisePanel/YesButton", 1);
  // The video was shown but its reward is thrown away unpaid.
  ads_->rewards.clear();
  EXPECT_TRUE(IsOpen("GuideRewardPanel"));
  EXPECT_EQ(Data().GetDressItem(), kFree);

  // Two requests, both paying out (a repeated report): one grant.
  TapQuickly(panel, "SurprisePanel/YesButton", 1);
  TapQuickly(panel, "SurprisePanel/YesButton", 1);
  // Asking again while a reward is pending is accepted, so both callbacks are waiting when PayAll
  // runs them with no frame in between.
  ASSERT_EQ(ads_->rewards.size(), 2u);
  ads_->PayAll();
  RunFrame();
  std::vector<int> both = kFree;
  // Items are appended in the order granted, free gift first, so the expected list is built the
  // same way.
  both.insert(both.end(), kVideo.begin(), kVideo.end());
  EXPECT_EQ(Data().GetDressItem(), both);
  EXPECT_EQ(Data().GetDressItemNewUnUsered(), both);
  EXPECT_EQ(Count("Guide Step=Step11_AdsGift"), 1);
  EXPECT_FALSE(IsOpen("GuideRewardPanel"));
  EXPECT_TRUE(IsOpen("GetGuideRewardPanel"));
  EXPECT_TRUE(IsOpen("EvaluatePanel")) << "the celebration closes the evaluation when it leads on";
  EXPECT_FALSE(Data().IsGuidePart1());
}

TEST_F(GuideRewardPanelTest, TheCelebrationFadesInTheVideoGiftAndLeadsToTheMapOnce) {
  auto* panel = PanelController::Instance().Open<GetGuideRewardPanel>();
  ASSERT_NE(panel, nullptr);
  // The celebration is opened directly here, without the gift window, so opening it is enough to
  // end the first part.
  EXPECT_FALSE(Data().IsGuidePart1());
  auto* group = panel->FindWidget<platform::CanvasGroup>("bg");
  // The group is still invisible after 0.5 s and fully shown by 1.5 s, so the fade starts after a
  // delay.
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  RunSeconds(1.0);
  EXPECT_FLOAT_EQ(group->alpha(), 1);

  platform::Node* content = panel->FindNode(GetGuideRewardPanel::kGiftContentPath);
  ASSERT_EQ(content->childCount(), kVideo.size());
  platform::Node* icon = content->child(0)->Find("Icon");
  EXPECT_NE(icon->GetComponent<platform::Image>()->sprite(), nullptr);
  EXPECT_FLOAT_EQ(icon->localScale().x, GetGuideRewardPanel::kIconScale);
  EXPECT_TRUE(Data().GetDressItem().empty()) << "the celebration grants nothing itself";

  // A second confirm in the same frame (the window closes only at the end of it) leads on once.
  panel->OnConfirm();
  panel->OnConfirm();
  RunFrame();
  EXPECT_FALSE(IsOpen("GetGuideRewardPanel"));
  EXPECT_FALSE(IsOpen("EvaluatePanel"));
  EXPECT_EQ(Opened("LevelSelectPanel"), 1);
  EXPECT_EQ(Count("Guide Step=Step11_End"), 1);
}

TEST_F(GuideRewardPanelTest, TheBannerFollowsTheDeviceLanguage) {
  struct Case {
    const char* locale;
    const char* sprite;
  };
  // Plain "zh" shares the banner of "zh-CN", while "zh-TW" has its own. French has none and gets
  // the English one.
  for (const Case& c : {Case{"zh-CN", "gongxizw"}, Case{"zh", "gongxizw"}, Case{"zh-TW", "gongxifanti"},
                        Case{"en", "gongxiyw"}, Case{"fr", "gongxiyw"}}) {
    SetSystemLanguageOverride(c.locale);
    EXPECT_EQ(GuideGift::BannerSpriteName(), c.sprite) << c.locale;
  }
  SetSystemLanguageOverride("");
}

TEST_F(GuideRewardPanelTest, AnItemInBothGiftsIsOwnedTwiceAndEachGiftIsHeard) {
  testsupport::HeardSounds heard;
  GuideGift::Grant({10007, 13002});
  GuideGift::Grant({13002});
  GuideGift::Grant({});
  // Owned items form a list, not a set: 13002 comes from both gifts and is kept twice.
  EXPECT_EQ(Data().GetDressItem(), (std::vector<int>{10007, 13002, 13002}));
  EXPECT_EQ(heard.Count("effect sfx_reward.ogg"), 2) << "an empty gift pays nothing and is not heard";
}

}  // namespace
}  // namespace atelier

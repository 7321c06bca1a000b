#include "core/toast_tip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/player_notices.h"
#include "core/notice_toasts.h"
#include "core/panel_controller.h"
#include "platform/layout/layout.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "support/game_screen_test.h"
#include "support/log_capture.h"

namespace atelier {
namespace {

float OutQuad(float t) {
  return 1 - (1 - t) * (1 - t);
}

// The real toast layout under bare panel layers, with a text table of two entries.
class ToastTipTest : public testsupport::GameScreenTest {
 protected:
  ToastTipTest()
      : GameScreenTest(
            {.contentDir = testsupport::SourceContentDir(), .tables = testsupport::GameTables::None}) {}

  void SetUp() override {
    GameScreenTest::SetUp();
    platform::SetLayoutTextResolver([](int id) {
      if (id == 10035) return std::string("Saved to your photos!");
      if (id == 10033) return std::string("No video is available right now.");
      if (id == 10037) return std::string("Saved to {0}");
      if (id == PanelController::kComingSoonTextId) return std::string("Coming soon");
      if (id == PlayerNotices::kDataFolderReadOnly) return std::string("The folder cannot be written.");
      if (id == PlayerNotices::kCharacterUnreadable) return std::string("A character was kept aside.");
      return std::string("missing");
    });
  }

  ToastTip* Open(PanelParams para) { return PanelController::Instance().Open<ToastTip>(std::move(para)); }
  static ToastTip* Shown() { return PanelController::Instance().Get<ToastTip>(); }
  static float Alpha(ToastTip* toast) { return toast->canvasGroup->alpha(); }
  static float Y(ToastTip* toast) { return toast->panelTransform->localPosition().y; }
  static std::string ShownText(ToastTip* toast) {
    return toast->panelTransform->Find("Text")->GetComponent<platform::Text>()->text();
  }
};

TEST_F(ToastTipTest, ShowsTextIdsAndReadyTextsOnTheTipsLayer) {
  ToastTip* toast = Open({ToastType::LangID, 10035});
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->panelTransform->parent()->name(), "CanvasTips");
  EXPECT_EQ(toast->cacheType, CacheType::Cache);
  EXPECT_EQ(ShownText(toast), "Saved to your photos!");

  Open({ToastType::Text, std::string("Coins +20")});
  EXPECT_EQ(ShownText(toast), "Coins +20");
  Open({ToastType::Text, 42});
  EXPECT_EQ(ShownText(toast), "42");
  // The plain int form of the kind is what data-driven callers pass.
  Open({0, 10033});
  EXPECT_EQ(ShownText(toast), "No video is available right now.");
  // Parameters after a text ID fill its placeholders; one left without a value stays visible.
  Open({ToastType::LangID, 10037, std::string("/home/ann/Pictures")});
  EXPECT_EQ(ShownText(toast), "Saved to /home/ann/Pictures");
  Open({ToastType::LangID, 10037});
  EXPECT_EQ(ShownText(toast), "Saved to {0}");
}

TEST_F(ToastTipTest, ATextIdToastWithoutAnIdShowsNothingAndSaysSo) {
  testsupport::LogCapture log;
  ToastTip* toast = Open({ToastType::LangID, std::string("10035")});
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(ShownText(toast), "");
  EXPECT_TRUE(log.Contains("panel ToastTip: parameter 1 should be an int, got a string"));
}

// A screen that has an ID but no panel yet must not leave the player on an empty screen.
TEST_F(ToastTipTest, AScreenNotYetBuiltShowsComingSoonInstead) {
  {
    testsupport::LogCapture log;
    PanelController::Instance().ShowComingSoon(PanelId::RoomPanel);
    ToastTip* toast = Shown();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(ShownText(toast), "Coming soon");
    EXPECT_TRUE(log.Contains("panel: RoomPanel is not built yet"));
  }
  // Opening any screen on the list does that instead of opening something.
  for (PanelId id : kScreensNotYetBuilt) {
    SCOPED_TRACE(std::string(PanelName(id)));
    testsupport::LogCapture log;
    EXPECT_EQ(PanelController::Instance().Open(id, {7}), nullptr);
    EXPECT_EQ(PanelController::Instance().Find(id), nullptr);
    EXPECT_TRUE(log.Contains("panel: " + std::string(PanelName(id)) + " is not built yet"));
  }
}

// A screen the wiring forgot is a log line (the ID walk of the app's tests catches it), not a toast.
TEST_F(ToastTipTest, AnUnregisteredBuiltScreenIsALogLineOnly) {
  testsupport::LogCapture log;
  EXPECT_EQ(PanelController::Instance().Open(PanelId::HomePanel), nullptr);
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_TRUE(log.Contains("panel: no panel type \"HomePanel\" registered"));
}

// Problems found at start-up (a read-only folder, a damaged character) are told one after another:
// each toast gets its whole rise and fade, and a notice posted twice is told once.
TEST_F(ToastTipTest, NoticesToThePlayerFollowOneAnotherOncePerRun) {
  PlayerNotices::SetInstance(nullptr);
  PlayerNotices::Instance().Post(PlayerNotices::kDataFolderReadOnly);
  PlayerNotices::Instance().Post(PlayerNotices::kCharacterUnreadable);
  PlayerNotices::Instance().Post(PlayerNotices::kDataFolderReadOnly);
  PlayerNotices::Instance().Post(PlayerNotices::kProgressNotSaved);  // said by the first already
  NoticeToasts toasts;
  std::vector<std::string> shown;
  for (int frame = 0; frame < 60 * 6; ++frame) {
    toasts.Tick(1.0f / 60);
    RunFrames(1);
    ToastTip* toast = Shown();
    if (toast != nullptr && (shown.empty() || shown.back() != ShownText(toast)))
      shown.push_back(ShownText(toast));
    if (frame == 60 * NoticeToasts::kSecondsBetween - 2) {
      ASSERT_EQ(shown.size(), 1u) << "the first toast is not cut short";
    }
  }
  EXPECT_EQ(shown,
            (std::vector<std::string>{"The folder cannot be written.", "A character was kept aside."}));
  EXPECT_FALSE(PlayerNotices::Instance().pending());
  PlayerNotices::SetInstance(nullptr);
}

TEST_F(ToastTipTest, ParameterTextForms) {
  struct Case {
    std::any value;
    std::string text;
  };
  const std::vector<Case> cases = {
      {std::string("ready"), "ready"},
      {static_cast<const char*>("chars"), "chars"},
      {7, "7"},
      {-3L, "-3"},
      {2.5f, "2.5"},
      {0.25, "0.25"},
      {true, "True"},
      {std::vector<int>{1}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToastTip::ParamText({ToastType::Text, c.value}, 1), c.text) << c.text;
  }
  EXPECT_EQ(ToastTip::ParamText({ToastType::Text}, 1), "");
}

TEST_F(ToastTipTest, RisesFadesAndClosesItselfOnTime) {
  ToastTip* toast = Open({ToastType::Text, std::string("hello")});
  ASSERT_NE(toast, nullptr);
  EXPECT_FLOAT_EQ(Alpha(toast), 0);
  EXPECT_FLOAT_EQ(Y(toast), 0);

  // Seconds after opening → expected alpha and local y (the tweens ease out).
  struct Sample {
    double at;
    float alpha;
    float y;
    bool open;
  };
  const std::vector<Sample> samples = {
      {0.1, OutQuad(0.5f), 80 * OutQuad(0.1f / 0.6f), true},
      {0.3, 1, 80 * OutQuad(0.5f), true},
      {0.9, 1, 80, true},
      {1.1, 1, 80, true},
      {1.4, 1 - OutQuad(0.5f), 80 + 80 * OutQuad(0.5f), true},
      {1.55, 1 - OutQuad(0.75f), 80 + 80 * OutQuad(0.75f), true},
      {1.65, 0, 0, false},
  };
  double now = 0;
  for (const Sample& s : samples) {
    RunSeconds(s.at - now);
    now = s.at;
    EXPECT_EQ(!toast->isCaching, s.open) << "at " << s.at;
    if (!s.open) continue;
    EXPECT_NEAR(Alpha(toast), s.alpha, 0.03) << "at " << s.at;
    EXPECT_NEAR(Y(toast), s.y, 2.0) << "at " << s.at;
  }
  // Closed by itself through the controller: hidden, kept for the next message; the last of
  // the fade ends 0.1 s after the close.
  EXPECT_LT(Alpha(toast), 0.01f);
  RunSeconds(0.1);
  EXPECT_FLOAT_EQ(Alpha(toast), 0);
  EXPECT_FALSE(toast->canvasGroup->blocksRaycasts());
  EXPECT_EQ(Shown(), toast);
}

TEST_F(ToastTipTest, OpeningAgainRestartsWithOnlyTheSecondText) {
  // Reopened while rising, while holding, and while leaving (the first close is still due).
  for (double reopenAt : {0.1, 0.9, 1.3}) {
    SCOPED_TRACE(reopenAt);
    ToastTip* toast = Open({ToastType::Text, std::string("first")});
    RunSeconds(reopenAt);
    ASSERT_EQ(Open({ToastType::Text, std::string("second")}), toast);
    EXPECT_EQ(ShownText(toast), "second");
    EXPECT_FLOAT_EQ(Y(toast), 0);
    EXPECT_FLOAT_EQ(Alpha(toast), 0);

    RunSeconds(0.5);
    EXPECT_FALSE(toast->isCaching);
    EXPECT_NEAR(Y(toast), 80 * OutQuad(0.5f / 0.6f), 2.0);
    EXPECT_NEAR(Alpha(toast), 1, 0.01);
    RunSeconds(0.9);  // 1.4 s into the second toast.
    EXPECT_FALSE(toast->isCaching);
    EXPECT_NEAR(Y(toast), 80 + 80 * OutQuad(0.5f), 2.0);
    RunSeconds(0.25);
    EXPECT_TRUE(toast->isCaching);
    EXPECT_EQ(ShownText(toast), "second");
    RunSeconds(6);  // Gone from the cache before the next round.
  }
}

TEST_F(ToastTipTest, ReusedFromTheCacheWithinFiveSecondsRebuiltAfter) {
  ToastTip* toast = Open({ToastType::Text, std::string("one")});
  const std::uint64_t firstLayout = toast->panelTransform->id();
  RunSeconds(1.7);
  ASSERT_TRUE(toast->isCaching);
  RunSeconds(4.0);  // 4 s of the 5 s cache wait.
  ToastTip* again = Open({ToastType::Text, std::string("two")});
  ASSERT_EQ(again, toast);
  EXPECT_EQ(again->panelTransform->id(), firstLayout);
  EXPECT_FALSE(again->isCaching);
  // The first wait runs out meanwhile; the reopened toast lives its own 1.6 s.
  RunSeconds(1.5);
  ASSERT_EQ(Shown(), again);
  EXPECT_EQ(ShownText(again), "two");

  RunSeconds(0.2 + 5.1);  // Closed again, then the whole cache wait.
  RunFrame();
  EXPECT_EQ(Shown(), nullptr);
  ToastTip* rebuilt = Open({ToastType::Text, std::string("three")});
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_NE(rebuilt->panelTransform->id(), firstLayout);
  EXPECT_EQ(ShownText(rebuilt), "three");
}

}  // namespace
}  // namespace atelier

/*
 * Drives the launch object frame by frame and checks the order, frame and progress of its steps,
 * along with its setup on creation and its handling of scene changes, focus loss and destruction.
 * The fixture builds a small start-scene tree and adds the launch component; a test then swaps
 * callbacks in the component's step table before the first frame runs. Recording callbacks write
 * through Note into one list, stamped with frames relative to the first record, so a whole launch
 * can be compared with an expected timeline. The tablet check and the unlocked-level count are
 * tested as plain functions.
 */
#include "core/game_lanuch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/loader_manager.h"
#include "core/panel_controller.h"
#include "core/system_language.h"
#include "core/tablet_detection.h"
#include "data/common_data.h"
#include "data/language_manager.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace atelier {
namespace {

using testsupport::RunFrame;
using testsupport::RunFrames;

struct StepRecord {
  std::string name;
  std::int64_t frame;  // Relative to the frame of the first step.
  float progress;
  // Compares progress exactly, with no tolerance, so an expected entry must be the very float the
  // launch reports, such as 0.2f.
  bool operator==(const StepRecord&) const = default;
};

// Lets the test library print a mismatch readably, for example StartPanel@2(0.8).
std::ostream& operator<<(std::ostream& out, const StepRecord& record) {
  return out << record.name << "@" << record.frame << "(" << record.progress << ")";
}

// The launch object's node tree as the start scene lays it out.
platform::NodePtr LaunchTree() {
  auto launch = platform::Node::Create("GameLanuch");
  auto canvas = platform::Node::Create("Canvas");
  canvas->AddComponent<platform::CanvasScaler>();
  auto overlay = platform::Node::Create("StartLoading");
  for (const char* art : {"cn", "en"}) {
    auto node = platform::Node::Create(art);
    // Both pictures start hidden, so one that is visible later was switched on by the launch.
    node->SetActive(false);
    overlay->AddChild(node);
  }
  auto loading = platform::Node::Create("Loading");
  loading->AddComponent<platform::Text>();
  overlay->AddChild(loading);
  auto slider = platform::Node::Create("Slider");
  slider->AddComponent<platform::Slider>();
  overlay->AddChild(slider);
  canvas->AddChild(overlay);
  launch->AddChild(canvas);
  // Sits outside the overlay, so removing StartLoading leaves the click effect's parent in place.
  launch->AddChild(platform::Node::Create("CanvasTips"));
  return launch;
}

class GameLanuchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetEngine();
    // The panel controller, the loader manager and the language override are global, so a value
    // left behind by one test would reach the next.
    PanelController::SetInstance(nullptr);
    SetSystemLanguageOverride("en");
    platform::Scene::Get().SetScreen(1280, 720, 96);
  }
  void TearDown() override {
    testsupport::ResetEngine();
    PanelController::SetInstance(nullptr);
    LoaderManager::SetInstance(nullptr);
    SetSystemLanguageOverride("");
  }

  // The tree joins the scene before the component is added, and the component sets itself up at
  // once: tests read _instance, IsPad and startLoadingNode without running a frame. Steps can
  // still be replaced after this call, since they first run in the next frame.
  GameLanuch* AddLaunch() {
    auto tree = LaunchTree();
    launchNode_ = tree.get();
    platform::Scene::Get().root()->AddChild(tree);
    return launchNode_->AddComponent<GameLanuch>();
  }

  // A step that records when it ran and what the bar showed.
  std::function<void()> Record(GameLanuch* launch, const std::string& name) {
    return [this, launch, name] { Note(launch, name); };
  }
  void Note(GameLanuch* launch, const std::string& name) {
    // The first record defines frame zero, so expected timelines do not depend on what the clock
    // had counted before. Progress is read here, when the step runs, not when its callback was
    // made.
    const auto frame = static_cast<std::int64_t>(platform::Time::frameCount());
    if (firstFrame_ < 0) firstFrame_ = frame;
    records_.push_back({name, frame - firstFrame_, launch->progress()});
  }

  // Every step of the table recorded.
  void RecordAll(GameLanuch* launch) {
    LaunchSteps& steps = launch->steps;
    steps.CommonDataInit = Record(launch, "CommonData.Init");
    steps.LoaderManagerInit = Record(launch, "LoaderManager.Init");
    steps.PanelControllerInit = Record(launch, "PanelController.Init");
    steps.LanguageManagerInit = Record(launch, "LanguageManager.Init");
    // A coroutine lambda reaches its captures through the lambda object, not through a copy in the
    // coroutine frame. The object therefore has to stay in the step table until the routine ends;
    // replacing this step midway would leave the captures dangling.
    steps.CopyDiaryPages = [this, launch]() -> platform::Routine {
      Note(launch, "pages copy");
      co_return;
    };
    steps.CopyDiaryCharacters = [this, launch]() -> platform::Routine {
      Note(launch, "characters copy");
      co_return;
    };
    steps.SDKManagerInit = Record(launch, "SDKManager.Init");
    steps.OpenStartPanel = Record(launch, "StartPanel");
    steps.InsClickPtc = [this, launch](platform::Node* tips) {
      clickParent_ = tips;
      Note(launch, "InsClickPtc");
    };
    steps.SendAnalyticsEvent = [this, launch](const std::string& name) { Note(launch, "analytics " + name); };
    // Any nonzero number reads as true, and the fallback applies only to an absent key.
    steps.flags.GetBool = [this](const std::string& key, bool fallback) {
      auto found = stored_.find(key);
      return found == stored_.end() ? fallback : found->second != 0;
    };
    // Flag writes enter the timeline too, so their place among the steps is checked as well.
    steps.flags.SetBool = [this, launch](const std::string& key, bool value) {
      stored_[key] = value ? 1 : 0;
      Note(launch, "set " + key + "=" + (value ? "1" : "0"));
    };
    steps.flags.HasKey = [this](const std::string& key) { return stored_.count(key) != 0; };
  }

  // Holds numbers rather than booleans because presence and value are asked for separately: a key
  // stored as 0 reads as false yet still exists.
  std::map<std::string, int> stored_;

  // Does not own the node; the scene does. AddLaunch points it at the newest tree, and it must not
  // be used after that tree is destroyed.
  platform::Node* launchNode_ = nullptr;
  platform::Node* clickParent_ = nullptr;
  std::vector<StepRecord> records_;
  // Negative until the first record is made.
  std::int64_t firstFrame_ = -1;
};

TEST_F(GameLanuchTest, LaunchStepsRunInTheirFramesWithTheirProgress) {
  GameLanuch* launch = AddLaunch();
  EXPECT_EQ(GameLanuch::_instance, launch);
  RecordAll(launch);
  platform::Node* overlay = launch->startLoadingNode;
  ASSERT_NE(overlay, nullptr);

  float barAtStartPanel = -1;
  // The capture copies the recording callback before the assignment replaces it; calling the
  // table's entry from inside the new callback would recurse without end.
  launch->steps.OpenStartPanel = [&, record = launch->steps.OpenStartPanel] {
    barAtStartPanel = launch->loadingSlider->value();
    record();
  };

  // Four frames cover records 0 to 3, up to the click effect. The fifth does the work of frame 4
  // and sets isLaunched.
  RunFrames(4);
  EXPECT_FALSE(launch->isLaunched);
  // The slider already shows 0.8 while the start panel step runs, so the bar moves before the step
  // and not after it.
  EXPECT_FLOAT_EQ(barAtStartPanel, 0.8f);
  RunFrame();
  EXPECT_TRUE(launch->isLaunched);

  const std::vector<StepRecord> expected = {
      {"CommonData.Init", 0, 0.0f},
      {"LoaderManager.Init", 0, 0.2f},
      {"PanelController.Init", 0, 0.2f},
      {"LanguageManager.Init", 0, 0.2f},
      {"pages copy", 0, 0.2f},
      {"characters copy", 1, 0.2f},
      {"SDKManager.Init", 1, 0.5f},
      {"StartPanel", 2, 0.8f},
      {"InsClickPtc", 3, 1.0f},
      {"analytics Corissa_FirstGame", 4, 1.0f},
      {"set Event_IsFirstGame=0", 4, 1.0f},
  };
  EXPECT_EQ(records_, expected);
  // The overlay is gone and the click effect went under the launch object's "CanvasTips".
  EXPECT_EQ(launchNode_->Find("Canvas/StartLoading"), nullptr);
  EXPECT_EQ(launch->startLoadingNode, nullptr);
  EXPECT_EQ(clickParent_, launchNode_->Find("CanvasTips"));
}

TEST_F(GameLanuchTest, ACopyThatTakesFramesHoldsBackTheRestOfTheLaunch) {
  GameLanuch* launch = AddLaunch();
  RecordAll(launch);
  // The two waits move the end of this copy from frame 0 to frame 2. Later steps keep their
  // spacing and shift by the same two frames: the characters copy from 1 to 3, the start panel
  // from 2 to 4, the last flag write from 4 to 6.
  launch->steps.CopyDiaryPages = [this, launch]() -> platform::Routine {
    Note(launch, "pages copy");
    co_await platform::WaitNextFrame{};
    co_await platform::WaitNextFrame{};
    Note(launch, "pages copied");
  };
  RunFrames(8);
  ASSERT_TRUE(launch->isLaunched);
  std::vector<std::string> order;
  for (const StepRecord& record : records_) order.push_back(record.name + "@" + std::to_string(record.frame));
  EXPECT_EQ(order, (std::vector<std::string>{"CommonData.Init@0", "LoaderManager.Init@0",
                                             "PanelController.Init@0", "LanguageManager.Init@0",
                                             "pages copy@0", "pages copied@2", "characters copy@3",
                                             "SDKManager.Init@3", "StartPanel@4", "InsClickPtc@5",
                                             "analytics Corissa_FirstGame@6", "set Event_IsFirstGame=0@6"}));
}

TEST_F(GameLanuchTest, LaterLaunchesReportNothingAndMarkWonLevelsByTheirKeys) {
  GameLanuch* launch = AddLaunch();
  RecordAll(launch);
  stored_["Event_IsFirstGame"] = 0;
  stored_["SuccessedLevel2"] = 0;  // Present with the value 0: still won.
  stored_["SuccessedLevel3"] = 2;
  RunFrames(5);
  ASSERT_TRUE(launch->isLaunched);
  std::vector<std::string> late;
  for (const StepRecord& record : records_) {
    if (record.frame == 4) late.push_back(record.name);
  }
  // Frame 4 is where a first launch reports itself; with Event_IsFirstGame stored as 0, neither
  // the event nor its flag write appears. Of the two level keys stored, only the one for level 2
  // leads to a write.
  EXPECT_EQ(late, (std::vector<std::string>{"set IsFirstSuccessLevel2=1"}));
  EXPECT_EQ(stored_.count("IsFirestSuccessLevel5"), 0u);
}

TEST_F(GameLanuchTest, MissingAndFailingStepsAreLoggedAndTheLaunchGoesOn) {
  GameLanuch* launch = AddLaunch();
  // This empties the flag callbacks as well, so the launch has to finish with no stored values to
  // ask for.
  launch->steps = {};
  launch->steps.CommonDataInit = [] { throw std::runtime_error("table exploded"); };
  testsupport::LogCapture log;
  RunFrames(6);
  EXPECT_TRUE(launch->isLaunched);
  EXPECT_TRUE(log.Contains("launch: CommonData.Init failed: table exploded"));
  for (const char* name :
       {"LoaderManager.Init", "PanelController.Init", "LanguageManager.Init", "default diary pages copy",
        "default diary characters copy", "SDKManager.Init", "StartPanel", "CommonObject.InsClickPtc"}) {
    EXPECT_EQ(log.Count(std::string("launch: ") + name + " not available"), 1) << name;
  }
  EXPECT_FLOAT_EQ(launch->progress(), 1.0f);
}

TEST_F(GameLanuchTest, OverlayArtAndTextFollowTheSystemLanguage) {
  struct Case {
    const char* language;
    const char* shown;
    const char* hidden;
    const char* text;
  };
  for (const Case& c :
       {Case{"zh_CN.UTF-8", "cn", "en", "加载中..."}, Case{"zh_TW", "cn", "en", "加载中..."},
        Case{"en_US.UTF-8", "en", "cn", "loading..."}, Case{"fr_FR", "en", "cn", "loading..."}}) {
    testsupport::ResetEngine();
    // Has to come before AddLaunch, because the art and text are chosen during the component's
    // setup; no frame runs in this test.
    SetSystemLanguageOverride(c.language);
    GameLanuch* launch = AddLaunch();
    platform::Node* overlay = launch->startLoadingNode;
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->Find(c.shown)->activeSelf()) << c.language;
    EXPECT_FALSE(overlay->Find(c.hidden)->activeSelf()) << c.language;
    EXPECT_EQ(overlay->Find("Loading")->GetComponent<platform::Text>()->text(), c.text) << c.language;
  }
}

TEST(TabletDetection, DiagonalOverThreeTimesTheDpiReachesSeven) {
  struct Case {
    int width;
    int height;
    float dpi;
    bool tablet;
  };
  // A tablet is a screen whose diagonal divided by 3 x dpi is at least 7. A height of 0 makes the
  // diagonal equal to the width, which tests the edge: 2100 / 300 is exactly 7 and passes, 2099 /
  // 300 is just under and does not.
  const Case cases[] = {
      {1920, 1080, 160, false},                          // 2203 / 480 is about 4.6.
      {2100, 0, 100, true},                              // Exactly 21 x dpi.
      {2099, 0, 100, false},    {2048, 1536, 96, true},  // 2560 / 288 is about 8.9.
      {2048, 1536, 0, false},                            // No dpi known.
      {2048, 1536, -1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsTabletScreen(c.width, c.height, c.dpi), c.tablet)
        << c.width << "x" << c.height << "@" << c.dpi;
  }
}

TEST_F(GameLanuchTest, TabletScreensMatchTheHeightOnEveryCanvasScaler) {
  platform::Scene::Get().SetScreen(2048, 1536, 96);
  GameLanuch* launch = AddLaunch();
  EXPECT_TRUE(launch->IsPad);
  EXPECT_FLOAT_EQ(launchNode_->Find("Canvas")->GetComponent<platform::CanvasScaler>()->matchWidthOrHeight(),
                  1.0f);

  // Pointers from the first launch are stale after the reset; AddLaunch renews both launch and
  // launchNode_.
  testsupport::ResetEngine();
  platform::Scene::Get().SetScreen(1920, 1080, 160);
  launch = AddLaunch();
  EXPECT_FALSE(launch->IsPad);
  EXPECT_FLOAT_EQ(launchNode_->Find("Canvas")->GetComponent<platform::CanvasScaler>()->matchWidthOrHeight(),
                  0.0f);
}

TEST_F(GameLanuchTest, LoadSeneClearsTheFourSingletonsThenLoadsTheScene) {
  GameLanuch* launch = AddLaunch();
  std::vector<std::string> calls;
  launch->steps.ResetCommonData = [&] {
    calls.push_back("CommonData");
    EXPECT_TRUE(PanelController::HasInstance());
  };
  launch->steps.ResetRoomData = [&] {
    calls.push_back("RoomData");
    // Together with the check in the CommonData callback, this fixes where the controller is
    // dropped: after the CommonData reset and before the RoomData one.
    EXPECT_FALSE(PanelController::HasInstance());
  };
  launch->steps.ResetDressData = [&] { calls.push_back("DressData"); };
  launch->steps.LoadScene = [&](const std::string& name) { calls.push_back("load " + name); };
  // Creates the controller so that the first callback finds one, and marks it so that the last
  // check can tell a fresh instance from this one.
  PanelController::Instance().panels["Stale"] = nullptr;

  launch->LoadSene("Start");
  EXPECT_EQ(calls, (std::vector<std::string>{"CommonData", "RoomData", "DressData", "load Start"}));
  EXPECT_TRUE(PanelController::Instance().panels.empty());
}

TEST_F(GameLanuchTest, FocusLossStoresTheExitTimeAndSendsPropertiesOnlyWithIsCountry) {
  GameLanuch* launch = AddLaunch();
  int stored = 0;
  int sent = 0;
  launch->steps.StoreLastExitTime = [&] { ++stored; };
  launch->steps.SendExitUserProperties = [&] { ++sent; };
  // Gaining focus does neither job. Losing it stores the time whatever IsCountry says, while the
  // properties are sent only when it is true, as it is on a new launch object here.
  OnApplicationFocus(true);
  EXPECT_EQ(stored + sent, 0);
  OnApplicationFocus(false);
  EXPECT_EQ(stored, 1);
  EXPECT_EQ(sent, 1);
  launch->IsCountry = false;
  OnApplicationFocus(false);
  EXPECT_EQ(stored, 2);
  EXPECT_EQ(sent, 1);
}

TEST(ExitProperties, UnlockedLevelCountIsDistinctAndAtLeastOne) {
  EXPECT_EQ(DistinctUnlockedLevelCount({}), 1);
  EXPECT_EQ(DistinctUnlockedLevelCount({1}), 1);
  // Repeats count once: the list holds 1, 2 and 3. The empty list above still gives 1, the lower
  // limit.
  EXPECT_EQ(DistinctUnlockedLevelCount({1, 2, 2, 3, 1}), 3);
}

TEST_F(GameLanuchTest, RoutinesOnTheLaunchObjectStopWithIt) {
  AddLaunch();
  int ticks = 0;
  // Captures nothing, because this temporary lambda is gone once the call ends while the routine
  // runs on. The counter comes in as a reference parameter, which the coroutine frame keeps, and
  // ticks outlives the routine.
  GameLanuch::StartCoroutine([](int& count) -> platform::Routine {
    for (;;) {
      ++count;
      co_await platform::WaitNextFrame{};
    }
  }(ticks));
  RunFrames(2);
  // Starting runs the routine up to its first wait at once, which counts 1; the two frames add one
  // each.
  EXPECT_EQ(ticks, 3);
  launchNode_->Destroy();
  RunFrame();
  // Read after the frame that carries out the destruction, so a last tick within that frame would
  // not matter.
  const int atDestruction = ticks;
  RunFrames(2);
  EXPECT_EQ(ticks, atDestruction);
  EXPECT_EQ(GameLanuch::_instance, nullptr);
}

}  // namespace
}  // namespace atelier

/*
 * Drives the panel controller with layouts written to a temporary content directory and checks
 * what a panel goes through from opening to destruction. The test panels append their hooks to one
 * shared call list, which a test drains and compares with the exact order it expects; a counting
 * loader does the like for asset releases. Most panel types differ in layer, cache type or loading
 * flag alone. Time moves when a test runs frames or seconds, so the waits for caching, loading and
 * the press effect are stepped explicitly.
 */
#include "core/panel_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/asset_bundle_loader.h"
#include "core/game_lanuch.h"
#include "core/loader_manager.h"
#include "platform/fs/paths.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "support/frames.h"
#include "support/game_setup.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace atelier {
namespace {

using testsupport::RunFrame;
using testsupport::RunFrames;
using testsupport::RunSeconds;

// The list belongs to no panel, so what a panel's destructor writes can still be read afterwards.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Records every hook as "<class>.<hook>".
class RecordingPanel : public PanelBase {
 public:
  // typeName() still works here because the base part of an object is destroyed after the body of
  // the derived destructor.
  ~RecordingPanel() override { Calls().push_back(typeName() + ".~"); }
  void OnInit() override {
    // The layout path, layer, cache type and loading flag have to be set in this hook, since it
    // runs before the layout is looked for.
    Configure();
    Calls().push_back(typeName() + ".OnInit");
  }
  void Inited() override {
    // Init has run: the layout is there and already under its layer.
    const bool built = panelTransform != nullptr && panelTransform->parent() != nullptr;
    Calls().push_back(typeName() + (built ? ".Inited" : ".Inited-before-Init"));
  }
  void OnShow(const PanelParams& para) override {
    // A parameter left out gives -1 without a log line; one of another type gives -1 too, but is
    // logged.
    lastParam = PanelParamReader(typeName(), para).GetOptional<int>(0).value_or(-1);
    Calls().push_back(typeName() + ".OnShow");
  }
  void OnShowing() override { Calls().push_back(typeName() + ".OnShowing"); }
  void OnShowed() override { Calls().push_back(typeName() + ".OnShowed"); }
  void OnClosing() override { Calls().push_back(typeName() + ".OnClosing"); }
  void OnClosed() override { Calls().push_back(typeName() + ".OnClosed"); }

  int lastParam = -1;

 protected:
  virtual void Configure() = 0;
};

// Keeps the default layer and cache type, which put it under Canvas and destroy it on closing.
class ScreenPanel : public RecordingPanel {
  void Configure() override { panelPath = "Test/Screen"; }
};
// Uses the layout of ScreenPanel under another type name, so that two separate panels can share
// the Canvas layer and their sibling order can be compared.
class OtherScreenPanel : public RecordingPanel {
  void Configure() override { panelPath = "Test/Screen"; }
};
class EffectPanel : public RecordingPanel {
  void Configure() override {
    panelPath = "Test/Screen";
    panelOrder = PanelOrder::CanvasEffect;
  }
};
class WindowPanel : public RecordingPanel {
  void Configure() override {
    panelPath = "Test/Screen";
    panelOrder = PanelOrder::CanvasWindows;
  }
};
class TipPanel : public RecordingPanel {
  void Configure() override {
    panelPath = "Test/Screen";
    panelOrder = PanelOrder::CanvasTips;
  }
};
// Closing hides it and starts a five-second wait; reopening within that time brings the same
// instance back.
class CachedPanel : public RecordingPanel {
  void Configure() override {
    panelPath = "Test/Screen";
    panelOrder = PanelOrder::CanvasTips;
    cacheType = CacheType::Cache;
  }
};
class KeptPanel : public RecordingPanel {
  void Configure() override {
    panelPath = "Test/Screen";
    cacheType = CacheType::Always;
  }
};
// With isLoading set, Open returns null at first and the panel is built behind the loading panel
// over about a second.
class HeavyPanel : public RecordingPanel {
  void Configure() override {
    panelPath = "Test/Screen";
    isLoading = true;
  }
};
// Binds its root's button to a counter through the press effect.
class ClickPanel : public RecordingPanel {
 public:
  void Inited() override {
    // The layout holds no button, so one is added to its root. This has to wait for Inited, as
    // panelTransform is not there during OnInit.
    button = panelTransform->AddComponent<platform::Button>();
    OnClickEventForButton(button, [this] { ++actions; });
  }
  platform::Button* button = nullptr;
  int actions = 0;

 private:
  void Configure() override { panelPath = "Test/Screen"; }
};
// SetUp writes no layout under this path, so opening fails after OnInit.
class BrokenPanel : public RecordingPanel {
  void Configure() override { panelPath = "Test/NoSuchLayout"; }
};
// Opened by the controller through PanelId::LoadingPanel, which is why its hooks are recorded
// under "LoadingPanel" and not under the class name.
class FakeLoadingPanel : public RecordingPanel {
 public:
  void OnShow(const PanelParams& para) override {
    const std::optional<float> target = PanelParamReader(typeName(), para).Get<float>(0);
    // std::to_string writes a float with six decimals, so a target of 1 is recorded as
    // "LoadingPanel.OnShow(1.000000)"; an absent or mistyped one gives "none".
    Calls().push_back("LoadingPanel.OnShow(" + (target ? std::to_string(*target) : std::string("none")) +
                      ")");
  }

 private:
  void Configure() override {
    panelPath = "Test/Screen";
    panelOrder = PanelOrder::CanvasTips;
  }
};

// Counts the releases of unreferenced assets that panel destruction asks for.
class CountingLoader : public AssetBundleLoader {
 public:
  // The count lives in the fixture because the loader itself is handed over to LoaderManager. The
  // pointer has to stay valid for as long as this loader can be asked to release.
  explicit CountingLoader(int* releases) : releases_(releases) {}
  void ReleaseUnreferenced() override {
    ++*releases_;
    AssetBundleLoader::ReleaseUnreferenced();
  }

 private:
  int* releases_;
};

class PanelControllerTest : public ::testing::Test {
 protected:
  // The reset comes before the call list is cleared, so entries from panels it destroys do not
  // reach the test. The content directory, layouts, loader and layers all have to be in place
  // before the first Open.
  void SetUp() override {
    testsupport::ResetGame();
    Calls().clear();
    previousContent_ = platform::Paths::ContentDir();
    platform::Paths::SetContentDir(content_.str());
    std::filesystem::create_directories(content_.path() / "layouts/Test");
    // The temporary stream is closed at the end of the statement, so the file is complete before a
    // panel reads it. The odd offset and the alpha of 0 let tests tell a kept position and a real
    // show from defaults.
    std::ofstream(content_.path() / "layouts/Test/Screen.json")
        << R"({"name": "Screen", "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pos": [12, -34],
               "size": [300, 200]}, "components": [{"type": "CanvasGroup", "alpha": 0}]})";
    std::ofstream(content_.path() / "layouts/Test/CanvasRoot.json")
        << R"({"name": "CanvasRoot", "children": [{"name": "Canvas"}, {"name": "CanvasEffect"},
               {"name": "CanvasWindows"}, {"name": "CanvasTips"}]})";
    LoaderManager::Instance().loader = std::make_unique<CountingLoader>(&releases_);
    ASSERT_TRUE(testsupport::AddPanelLayers(testsupport::PanelLayers::Bare));
  }
  void TearDown() override {
    testsupport::ResetGame();
    platform::Paths::SetContentDir(previousContent_);
  }

  static PanelController& Controller() { return PanelController::Instance(); }
  // std::exchange returns the list and leaves it empty, so each comparison sees just the calls
  // made since the previous one.
  static std::vector<std::string> TakeCalls() { return std::exchange(Calls(), {}); }
  static platform::Node* Layer(const char* name) {
    return platform::Scene::Get().Find(std::string("CanvasRoot/") + name);
  }
  // All three properties of the group must agree. A panel that is visible but takes no input
  // counts neither as shown here nor as hidden below. The panel must already have its canvasGroup.
  static bool Shown(const PanelBase* panel) {
    const platform::CanvasGroup* group = panel->canvasGroup;
    return group->alpha() == 1 && group->interactable() && group->blocksRaycasts();
  }
  static bool Hidden(const PanelBase* panel) {
    const platform::CanvasGroup* group = panel->canvasGroup;
    return group->alpha() == 0 && !group->interactable() && !group->blocksRaycasts();
  }

  testsupport::TempDir content_;
  std::string previousContent_;
  int releases_ = 0;
};

using Calls_ = std::vector<std::string>;

TEST_F(PanelControllerTest, NewPanelSeesItsHooksInOrderAndIsShownFrontmost) {
  ScreenPanel* panel = Controller().Open<ScreenPanel>({7});
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(TakeCalls(), (Calls_{"ScreenPanel.OnInit", "ScreenPanel.Inited", "ScreenPanel.OnShow",
                                 "ScreenPanel.OnShowing", "ScreenPanel.OnShowed"}));
  EXPECT_EQ(panel->lastParam, 7);
  EXPECT_EQ(Controller().panels.at("ScreenPanel"), panel);
  EXPECT_EQ(panel->panelTransform->parent(), Layer("Canvas"));
  // Parented keeping the layout's own anchors and offset.
  EXPECT_FLOAT_EQ(panel->panelTransform->anchoredPosition().x, 12);
  EXPECT_FLOAT_EQ(panel->panelTransform->anchoredPosition().y, -34);
  EXPECT_TRUE(Shown(panel));  // The layout's group starts at alpha 0.
}

TEST_F(PanelControllerTest, ReopeningAnOpenPanelShowsItAgainInFrontWithTheNewParameters) {
  ScreenPanel* first = Controller().Open<ScreenPanel>({1});
  OtherScreenPanel* second = Controller().Open<OtherScreenPanel>();
  EXPECT_EQ(second->panelTransform->siblingIndex(), 1);
  TakeCalls();
  EXPECT_EQ(Controller().Open<ScreenPanel>({2}), first);
  // OnInit and Inited are missing because the instance and its layout are reused; reopening
  // repeats the show hooks alone.
  EXPECT_EQ(TakeCalls(), (Calls_{"ScreenPanel.OnShow", "ScreenPanel.OnShowing", "ScreenPanel.OnShowed"}));
  EXPECT_EQ(first->lastParam, 2);
  // Sibling indices rise towards the front. With two panels index 1 is the foremost, so the
  // reopened panel has changed places with the other one, and no third child has been added.
  EXPECT_EQ(first->panelTransform->siblingIndex(), 1);
  EXPECT_EQ(Layer("Canvas")->childCount(), 2u);
}

TEST_F(PanelControllerTest, EachLayerTakesItsPanels) {
  EXPECT_EQ(Controller().Open<ScreenPanel>()->panelTransform->parent(), Layer("Canvas"));
  EXPECT_EQ(Controller().Open<EffectPanel>()->panelTransform->parent(), Layer("CanvasEffect"));
  EXPECT_EQ(Controller().Open<WindowPanel>()->panelTransform->parent(), Layer("CanvasWindows"));
  EXPECT_EQ(Controller().Open<TipPanel>()->panelTransform->parent(), Layer("CanvasTips"));
  EXPECT_EQ(Controller().panelOrders.size(), 4u);
  EXPECT_EQ(Controller().root, platform::Scene::Get().Find("CanvasRoot"));
}

TEST_F(PanelControllerTest, RealTimePanelIsGoneAtOnceAndItsNodeAtTheEndOfTheFrame) {
  ScreenPanel* panel = Controller().Open<ScreenPanel>();
  // A weak reference, because an owning one would itself keep the node alive past the frame.
  platform::NodeWeak node = panel->panelTransform->weak_from_this();
  TakeCalls();
  Controller().Close("ScreenPanel");
  // The destructor is not in the list yet. Closing makes the controller forget the panel at once,
  // while the object, its node and the asset release follow when the frame runs.
  EXPECT_EQ(TakeCalls(), (Calls_{"ScreenPanel.OnClosing", "ScreenPanel.OnClosed"}));
  EXPECT_EQ(Controller().Find("ScreenPanel"), nullptr);
  EXPECT_EQ(releases_, 0);
  RunFrame();
  // Either outcome is accepted: the node is freed, or something still holds it but it is marked
  // destroyed. Testing expired() first keeps lock() from being dereferenced when it is null.
  EXPECT_TRUE(node.expired() || node.lock()->isDestroyed());
  EXPECT_EQ(TakeCalls(), (Calls_{"ScreenPanel.~"}));
  EXPECT_EQ(releases_, 1);
  EXPECT_EQ(Layer("Canvas")->childCount(), 0u);
}

TEST_F(PanelControllerTest, PanelsDestroyedInOneFrameReleaseAssetsOnce) {
  Controller().Open<ScreenPanel>();
  Controller().Open<WindowPanel>();
  Controller().Close("ScreenPanel");
  Controller().Close("WindowPanel");
  RunFrames(2);
  // Two closings in the same frame are gathered into one release. The closing below falls in a
  // later frame and asks for its own, which takes the count to 2.
  EXPECT_EQ(releases_, 1);
  Controller().Open<ScreenPanel>()->Close();
  RunFrame();
  EXPECT_EQ(releases_, 2);
}

TEST_F(PanelControllerTest, CachedPanelReopenedWithinFiveSecondsIsTheSameInstance) {
  CachedPanel* panel = Controller().Open<CachedPanel>({1});
  panel->Close();
  EXPECT_TRUE(panel->isCaching);
  EXPECT_TRUE(Hidden(panel));
  RunSeconds(4.0);
  TakeCalls();
  EXPECT_EQ(Controller().Open<CachedPanel>({2}), panel);
  EXPECT_EQ(TakeCalls(), (Calls_{"CachedPanel.OnShow", "CachedPanel.OnShowing", "CachedPanel.OnShowed"}));
  EXPECT_FALSE(panel->isCaching);
  EXPECT_TRUE(Shown(panel));
  // The wait of the first close does not cut the second stay short.
  panel->Close();
  // By the end of this wait more than 8 s have passed since the first close, so a timer left over
  // from it would have removed the panel. The next 1.1 s take the second wait to 5.1 s, just past
  // the limit.
  RunSeconds(4.0);
  EXPECT_EQ(Controller().Find("CachedPanel"), panel);
  RunSeconds(1.1);
  EXPECT_EQ(Controller().Find("CachedPanel"), nullptr);
  // Lets the old panel's destructor run before the list is drained, so that its entry does not
  // turn up among the hooks of the new panel.
  RunFrame();
  TakeCalls();
  ASSERT_NE(Controller().Open<CachedPanel>(), nullptr);
  EXPECT_EQ(TakeCalls(), (Calls_{"CachedPanel.OnInit", "CachedPanel.Inited", "CachedPanel.OnShow",
                                 "CachedPanel.OnShowing", "CachedPanel.OnShowed"}));
}

TEST_F(PanelControllerTest, CachedPanelIsDestroyedFiveSecondsAfterClosing) {
  CachedPanel* panel = Controller().Open<CachedPanel>();
  panel->Close();
  // The limit is closed in from both sides: at 4.9 s the panel is still found, and 0.2 s later, at
  // 5.1 s, it is gone.
  RunSeconds(4.9);
  EXPECT_EQ(Controller().Find("CachedPanel"), panel);
  RunSeconds(0.2);
  EXPECT_EQ(Controller().Find("CachedPanel"), nullptr);
  RunFrame();
  EXPECT_EQ(Calls().back(), "CachedPanel.~");
  EXPECT_GE(releases_, 1);
}

TEST_F(PanelControllerTest, AlwaysPanelStaysHiddenUntilReopened) {
  KeptPanel* panel = Controller().Open<KeptPanel>();
  panel->Close();
  // Twice the wait after which a cached panel is destroyed, so a timer running for this cache type
  // would show.
  RunSeconds(10.0);
  EXPECT_TRUE(panel->isCaching);
  EXPECT_TRUE(Hidden(panel));
  EXPECT_EQ(Controller().Open<KeptPanel>(), panel);
  EXPECT_FALSE(panel->isCaching);
}

// What a second close does depends on whether the controller still knows the panel. A destroyed
// one is treated like an unknown name and runs no hook, while a cached one is still registered and
// gets its closing hooks once more.
TEST_F(PanelControllerTest, ClosingUnknownOrClosedPanels) {
  Controller().Close("NoSuchPanel");
  Controller().Open<ScreenPanel>();
  Controller().Close("ScreenPanel");
  TakeCalls();
  Controller().Close("ScreenPanel");  // Already destroyed.
  EXPECT_TRUE(TakeCalls().empty());

  Controller().Open<CachedPanel>();
  Controller().Close("CachedPanel");
  TakeCalls();
  Controller().Close("CachedPanel");  // Hidden in the cache: closes again.
  EXPECT_EQ(TakeCalls(), (Calls_{"CachedPanel.OnClosing", "CachedPanel.OnClosed"}));
}

TEST_F(PanelControllerTest, LoadingPanelCoversAPanelBuiltBehindIt) {
  PanelController::RegisterPanelType(PanelId::LoadingPanel,
                                     [] { return std::make_unique<FakeLoadingPanel>(); });
  // Null here means not ready rather than failed, and IsPending() tells the two apart. The heavy
  // panel's OnInit comes ahead of the loading panel because it is what sets isLoading.
  EXPECT_EQ(Controller().Open<HeavyPanel>({5}), nullptr);
  EXPECT_EQ(TakeCalls(),
            (Calls_{"HeavyPanel.OnInit", "LoadingPanel.OnInit", "LoadingPanel.Inited",
                    "LoadingPanel.OnShow(1.000000)", "LoadingPanel.OnShowing", "LoadingPanel.OnShowed"}));
  EXPECT_NE(Controller().Find("LoadingPanel"), nullptr);
  EXPECT_EQ(Controller().Find("HeavyPanel"), nullptr);
  EXPECT_TRUE(Controller().IsPending("HeavyPanel"));

  // Opening it again while it is being built is ignored.
  EXPECT_EQ(Controller().Open<HeavyPanel>({6}), nullptr);
  EXPECT_TRUE(TakeCalls().empty());

  // Halfway through, the layout is built but the panel is neither shown nor found by name. At one
  // second it is shown with the 5 of the first Open, not the ignored 6, and the loading panel
  // closes only after that, so the screen stays covered until then.
  RunSeconds(0.5);
  EXPECT_EQ(TakeCalls(), (Calls_{"HeavyPanel.Inited"}));
  EXPECT_EQ(Controller().Find("HeavyPanel"), nullptr);
  RunSeconds(0.5);
  auto* heavy = dynamic_cast<HeavyPanel*>(Controller().Find("HeavyPanel"));
  ASSERT_NE(heavy, nullptr);
  EXPECT_EQ(heavy->lastParam, 5);
  EXPECT_EQ(TakeCalls(), (Calls_{"HeavyPanel.OnShow", "HeavyPanel.OnShowing", "HeavyPanel.OnShowed",
                                 "LoadingPanel.OnClosing", "LoadingPanel.OnClosed", "LoadingPanel.~"}));
  EXPECT_EQ(Controller().Find("LoadingPanel"), nullptr);
  EXPECT_FALSE(Controller().IsPending("HeavyPanel"));
  EXPECT_EQ(heavy->panelTransform->parent(), Layer("Canvas"));

  // Once shown, it reopens like any panel.
  EXPECT_EQ(Controller().Open<HeavyPanel>({8}), heavy);
  EXPECT_EQ(heavy->lastParam, 8);
}

TEST_F(PanelControllerTest, WithoutALoadingPanelTheHeavyPanelStillOpens) {
  testsupport::LogCapture log;
  Controller().Open<HeavyPanel>();
  EXPECT_TRUE(log.Contains("LoadingPanel not available"));
  // The missing cover is logged but does not stop the build. The wait is slightly longer than the
  // second that loading takes.
  RunSeconds(1.05);
  EXPECT_NE(Controller().Find("HeavyPanel"), nullptr);
}

TEST_F(PanelControllerTest, LoadingHostedOnTheLaunchObjectStopsWithIt) {
  auto launchNode = platform::Node::Create("GameLanuch");
  platform::Node* launch = launchNode.get();
  platform::Scene::Get().root()->AddChild(launchNode);
  // Emptied before a frame runs, so the component has no start-up steps of its own and serves as
  // host for the loading routine.
  launch->AddComponent<GameLanuch>()->steps = {};
  Controller().Open<HeavyPanel>();
  launch->Destroy();
  // Longer than loading needs, so a routine that had survived its host would have opened the panel
  // by now. Removing the half-built layout and the pending mark therefore can't depend on the
  // routine reaching its end.
  RunSeconds(1.5);
  EXPECT_EQ(Controller().Find("HeavyPanel"), nullptr);
  // The half-built panel does not linger in its layer.
  EXPECT_EQ(Layer("Canvas")->childCount(), 0u);
  // The type is free to open again.
  EXPECT_FALSE(Controller().IsPending("HeavyPanel"));
}

TEST_F(PanelControllerTest, ADoubleTapRunsTheButtonsActionOnce) {
  ClickPanel* panel = Controller().Open<ClickPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->button->Click());
  RunFrames(3);
  panel->button->Click();  // Inside the 0.2 s press effect.
  // Neither click has run the action yet, as it waits for the effect to end. After 0.3 s the count
  // is 1 and not 2, so the second tap was dropped rather than queued.
  EXPECT_EQ(panel->actions, 0);
  RunSeconds(0.3);
  EXPECT_EQ(panel->actions, 1);
  // After the effect the button answers again.
  EXPECT_TRUE(panel->button->Click());
  RunSeconds(0.3);
  EXPECT_EQ(panel->actions, 2);
}

TEST_F(PanelControllerTest, PanelRoutinesAndWidgetLookupsBelongToItsLayout) {
  ScreenPanel* panel = Controller().Open<ScreenPanel>();
  int ticks = 0;
  // The counter is passed as a parameter and not captured. The lambda object is a temporary that
  // is gone after this statement, while a coroutine's parameters live in its own frame; the
  // reference points to ticks, which lasts until the test ends.
  panel->StartCoroutine([](int& count) -> platform::Routine {
    for (;;) {
      ++count;
      co_await platform::WaitNextFrame{};
    }
  }(ticks));
  EXPECT_NE(panel->FindWidget<platform::CanvasGroup>(""), nullptr);
  {
    testsupport::LogCapture log;
    EXPECT_EQ(panel->FindWidget<platform::Button>(""), nullptr);
    EXPECT_EQ(panel->FindNode("No/Such"), nullptr);
    // One line for each failed lookup: the first finds a node without the wanted widget, the
    // second finds no node.
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.Contains("No/Such"));
  }
  panel->Close();
  RunFrame();
  // Read after the frame that completes the closing. A routine still alive would add one tick for
  // each of the three frames that follow.
  const int atClose = ticks;
  RunFrames(3);
  EXPECT_EQ(ticks, atClose);
}

TEST_F(PanelControllerTest, PanelWithAMissingLayoutIsNotOpened) {
  testsupport::LogCapture log;
  EXPECT_EQ(Controller().Open<BrokenPanel>(), nullptr);
  EXPECT_TRUE(log.Contains("Test/NoSuchLayout"));
  EXPECT_TRUE(Controller().panels.empty());
  // OnInit is recorded because it supplies the path. The failure comes before Inited and the show
  // hooks, and the panel is destroyed inside Open without entering the panels map.
  EXPECT_EQ(TakeCalls(), (Calls_{"BrokenPanel.OnInit", "BrokenPanel.~"}));
}

// The type registered against an ID is opened, kept and closed under the ID's class name.
TEST_F(PanelControllerTest, PanelsOpenAndCloseByTheirId) {
  PanelController::RegisterPanelType<ScreenPanel>(PanelId::HomePanel);
  EXPECT_TRUE(PanelController::IsRegistered(PanelId::HomePanel));
  EXPECT_FALSE(PanelController::IsRegistered(PanelId::LevelSelectPanel));
  auto* panel = dynamic_cast<ScreenPanel*>(Controller().Open(PanelId::HomePanel, {3}));
  ASSERT_NE(panel, nullptr);
  // The name comes from the ID it was opened with, so this instance is not found as "ScreenPanel".
  EXPECT_EQ(panel->typeName(), "HomePanel");
  EXPECT_EQ(panel->lastParam, 3);
  EXPECT_EQ(Controller().Find(PanelId::HomePanel), panel);
  EXPECT_EQ(Controller().Find("HomePanel"), panel);

  // Opened again: the same instance sees the new parameters.
  EXPECT_EQ(Controller().Open(PanelId::HomePanel, {4}), panel);
  EXPECT_EQ(panel->lastParam, 4);

  Controller().Close(PanelId::HomePanel);
  RunFrame();
  EXPECT_EQ(Controller().Find(PanelId::HomePanel), nullptr);
}

}  // namespace
}  // namespace atelier

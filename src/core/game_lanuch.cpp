/*
 * Runs the game's start sequence behind a loading overlay and then stays as the object that
 * routines, scene changes and focus events go through. Awake prepares the overlay and the tablet
 * layout, and the first Update starts Launch as a routine. Launch works through the functions in
 * `steps` in a fixed order, reporting progress and waiting a frame between groups; a step that is
 * absent or throws a standard exception is logged and passed over. isLaunched is set at the very
 * end and lets Update tick the notices.
 */
#include "core/game_lanuch.h"

#include <exception>
#include <set>
#include <utility>
#include <vector>

#include "base/const_class.h"
#include "core/asset_bundle_loader.h"
#include "core/default_save_copy.h"
#include "core/loader_manager.h"
#include "core/panel_controller.h"
#include "core/system_language.h"
#include "core/tablet_detection.h"
#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/text.h"

namespace atelier {

namespace {

void Missing(const std::string& name) {
  platform::Log("launch: " + name + " not available");
}

// One step of the launch; a failing step is logged and the launch goes on.
template <typename Fn, typename... Args>
void RunStep(const std::string& name, const Fn& step, Args&&... args) {
  // An empty step is reported like a missing service; calling it would throw
  // std::bad_function_call.
  if (!step) {
    Missing(name);
    return;
  }
  try {
    step(std::forward<Args>(args)...);
  } catch (const std::exception& error) {
    platform::Log("launch: " + name + " failed: " + error.what());
  }
}

}  // namespace

GameLanuch::GameLanuch(bool isPad, bool isCountry) : IsPad(isPad), IsCountry(isCountry) {
  steps.LoaderManagerInit = [] { LoaderManager::Instance().Init(std::make_unique<AssetBundleLoader>()); };
  steps.PanelControllerInit = [] { PanelController::Instance().Init(); };
  // The two copy steps read steps.flags when they are called, not here, so flags supplied after
  // construction are still used.
  steps.CopyDiaryPages = [this] { return RunDefaultSaveCopy(DiaryPagesCopy(), steps.flags); };
  steps.CopyDiaryCharacters = [this] { return RunDefaultSaveCopy(DiaryCharactersCopy(), steps.flags); };
}

GameLanuch::~GameLanuch() {
  if (_instance == this) _instance = nullptr;
}

void GameLanuch::Awake() {
  _instance = this;
  platform::Node* self = node();
  startLoadingNode = self->Find("Canvas/StartLoading");
  if (startLoadingNode == nullptr) platform::Log("launch: no start overlay \"Canvas/StartLoading\"");

  if (startLoadingNode != nullptr) {
    const bool chinese = IsChineseSystemLanguage();
    if (platform::Node* art = startLoadingNode->Find(chinese ? "cn" : "en")) art->SetActive(true);
    platform::Node* loadingNode = startLoadingNode->Find("Loading");
    if (auto* loading = loadingNode ? loadingNode->GetComponent<platform::Text>() : nullptr) {
      loading->SetText(chinese ? "加载中..." : "loading...");
    }
  }

  const platform::Scene& scene = platform::Scene::Get();
  // Detection can only turn IsPad on; a true passed to the constructor stays even if the screen
  // doesn't look like a tablet's.
  if (IsTabletScreen(scene.screenWidth(), scene.screenHeight(), scene.dpi())) IsPad = true;
  if (IsPad) {
    std::vector<platform::CanvasScaler*> scalers;
    self->GetComponentsInChildren<platform::CanvasScaler>(scalers, true);
    for (platform::CanvasScaler* scaler : scalers) scaler->SetMatchWidthOrHeight(1);
  }

  FindSlider();
}

void GameLanuch::Update(float deltaTime) {
  // The launch object lives for the whole run: it shows what the player must be told once the
  // start screen is up.
  if (isLaunched) notices_.Tick(deltaTime);
  if (launchStarted_) return;
  // Set before the routine starts, so the launch begins only once. Because it begins in Update and
  // not in Awake, `steps` can still be filled in between.
  launchStarted_ = true;
  platform::Scheduler::Get().Start(Launch(), node()->id(), "GameLanuch::Launch");
}

void GameLanuch::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

// The routine belongs to the launch object's node, not to the caller's; without a launch object
// the owner id is 0.
platform::RoutineHandle GameLanuch::StartCoroutine(platform::Routine routine, std::string debugName) {
  const platform::OwnerId owner =
      (_instance != nullptr && _instance->node() != nullptr) ? _instance->node()->id() : 0;
  return platform::Scheduler::Get().Start(std::move(routine), owner, std::move(debugName));
}

void GameLanuch::StopCoroutine(const platform::RoutineHandle& handle) {
  platform::Scheduler::Get().Stop(handle);
}

// The order matters: the click effect is instantiated through LoaderManager, so the loader's step
// has to run well before InsClickPtc.
platform::Routine GameLanuch::Launch() {
  if (!steps.flags.available()) Missing("stored flags");
  RunStep("CommonData.Init", steps.CommonDataInit);
  SetProgress(0.2f);
  RunStep("LoaderManager.Init", steps.LoaderManagerInit);
  RunStep("PanelController.Init", steps.PanelControllerInit);
  RunStep("LanguageManager.Init", steps.LanguageManagerInit);
  if (steps.CopyDiaryPages) {
    // RunStep is a plain function and cannot wait for a routine, so the two copies carry their own
    // try block with the same effect: log and go on.
    try {
      co_await steps.CopyDiaryPages();
    } catch (const std::exception& error) {
      platform::Log(std::string("launch: default diary pages copy failed: ") + error.what());
    }
  } else {
    Missing("default diary pages copy");
  }
  co_await platform::WaitNextFrame{};

  if (steps.CopyDiaryCharacters) {
    try {
      co_await steps.CopyDiaryCharacters();
    } catch (const std::exception& error) {
      platform::Log(std::string("launch: default diary characters copy failed: ") + error.what());
    }
  } else {
    Missing("default diary characters copy");
  }
  SetProgress(0.5f);
  RunStep("SDKManager.Init", steps.SDKManagerInit);
  co_await platform::WaitNextFrame{};

  SetProgress(0.8f);
  RunStep("StartPanel", steps.OpenStartPanel);
  co_await platform::WaitNextFrame{};

  SetProgress(1.0f);
  if (startLoadingNode != nullptr) {
    // Both pointers are cleared along with the overlay, so neither is used after it is destroyed.
    startLoadingNode->Destroy();
    startLoadingNode = nullptr;
    loadingSlider = nullptr;
  }
  platform::Node* canvasTips = node()->Find("CanvasTips");
  // The launch node's own child is preferred, and the panel controller's layer is the fallback.
  if (canvasTips == nullptr) canvasTips = PanelController::Instance().LayerNode(PanelOrder::CanvasTips);
  RunStep("CommonObject.InsClickPtc", steps.InsClickPtc, canvasTips);
  co_await platform::WaitNextFrame{};

  if (steps.flags.available()) {
    // A flag that was never stored reads as true, so a fresh player counts as being in the first
    // game.
    if (steps.flags.GetBool(ConstClass::Event_IsFirstGame, true)) {
      if (steps.SendAnalyticsEvent) {
        steps.SendAnalyticsEvent("Corissa_FirstGame");
      } else {
        Missing("analytics");
      }
      // Cleared whether or not an analytics function was there, so the event isn't tried again on
      // the next launch.
      steps.flags.SetBool(ConstClass::Event_IsFirstGame, false);
    }
    // Presence of the result key is what counts, not its value.
    if (steps.flags.HasKey(std::string(ConstClass::SuccessedLevel) + "2")) {
      steps.flags.SetBool(ConstClass::IsFirstSuccessLevel2, true);
    }
    if (steps.flags.HasKey(std::string(ConstClass::SuccessedLevel) + "5")) {
      steps.flags.SetBool(ConstClass::IsFirestSuccessLevel5, true);
    }
  }
  // Comes last, so notices start ticking only once the overlay is gone and the start panel step
  // has run.
  isLaunched = true;
}

// The shared data is reset and the panel controller dropped before the new scene loads, so it
// doesn't begin with the old scene's state. A reset that fails is only logged, and the load still
// follows.
void GameLanuch::LoadSene(const std::string& sceneName) {
  RunStep("CommonData reset", steps.ResetCommonData);
  PanelController::SetInstance(nullptr);
  RunStep("RoomData reset", steps.ResetRoomData);
  RunStep("DressData reset", steps.ResetDressData);
  RunStep("LoadScene", steps.LoadScene, sceneName);
}

// Acts each time the focus is lost, not just on a real exit, so the stored time is that of the
// latest loss.
void GameLanuch::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) return;
  RunStep("LastTime store", steps.StoreLastExitTime);
  if (IsCountry) RunStep("exit user properties", steps.SendExitUserProperties);
}

// Passes the event on to the current launch object and ignores it when there is none.
void OnApplicationFocus(bool hasFocus) {
  if (GameLanuch::_instance != nullptr) GameLanuch::_instance->OnApplicationFocus(hasFocus);
}

// Duplicates count once and an empty list counts as one level: {1, 2, 2, 5} gives 3, and {} gives
// 1.
int DistinctUnlockedLevelCount(const std::vector<int>& unlockedLevels) {
  const std::size_t distinct = std::set<int>(unlockedLevels.begin(), unlockedLevels.end()).size();
  return distinct == 0 ? 1 : static_cast<int>(distinct);
}

}  // namespace atelier

// Builds the start scene and connects the launch to the parts of the game that exist: the UI
// root with its four layers, the launch object with its overlay, the layout resolvers, the
// script runner's panel query, and the launch steps of the data layer. Steps of parts not built
// yet stay empty; the launch logs them and goes on.
#include "app/start_game.h"

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/clipboard_script_commands.h"
#include "app/game_panels.h"
#include "app/player_settings_start.h"
#include "app/store_script_commands.h"
#include "core/common_object.h"
#include "core/game_lanuch.h"
#include "core/loader_manager.h"
#include "core/panel_controller.h"
#include "core/sprite_ref.h"
#include "core/system_language.h"
#include "data/common_data.h"
#include "data/game_data.h"
#include "data/language_manager.h"
#include "data/local_data_manager.h"
#include "data/prefs_store.h"
#include "dress/dress_panel.h"
#include "effects/effect_components.h"
#include "frontend/frontend_wiring.h"
#include "frontend/prefs_script_commands.h"
#include "platform/layout/layout.h"
#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/script/script_runner.h"
#include "promo/promo_wiring.h"
#include "scene/room_components.h"
#include "scene/room_panel.h"
#include "services/sdk_manager.h"
#include "story/evaluate_panel.h"
#include "story/home_panel.h"
#include "story/reward_wiring.h"
#include "tutorial/tutorial_wiring.h"

namespace atelier {

namespace {

platform::NodePtr StretchedNode(const std::string& name) {
  platform::NodePtr node = platform::Node::Create(name);
  node->SetAnchors({0, 0}, {1, 1});
  node->SetSizeDelta({0, 0});
  return node;
}

// The UI root; bare layers if its layout cannot be read, so panels still have somewhere to go.
platform::NodePtr BuildCanvasRoot() {
  if (platform::NodePtr root = platform::InstantiateLayout("Scene/CanvasRoot")) return root;
  platform::Log("start: layout Scene/CanvasRoot unusable, using bare panel layers");
  platform::NodePtr root = StretchedNode("CanvasRoot");
  for (const char* layer : {"Canvas", "CanvasEffect", "CanvasWindows", "CanvasTips"}) {
    root->AddChild(StretchedNode(layer));
  }
  return root;
}

platform::NodePtr BuildLaunchObject() {
  if (platform::NodePtr launch = platform::InstantiateLayout("Scene/GameLanuch")) return launch;
  platform::Log("start: layout Scene/GameLanuch unusable, launching without the start overlay");
  return StretchedNode("GameLanuch");
}

// The run's --lang, which wins over the language stored in the settings.
bool languageFromCommandLine = false;

void ApplyLanguageChoice(const std::string& language) {
  languageFromCommandLine = !language.empty();
  SetSystemLanguageOverride(language);
  if (language.empty()) return;
  std::string error;
  if (std::optional<int> row = LanguageManager::ParseLanguageArgument(language, error)) {
    LanguageManager::Instance().SetOverrideRow(row);
  } else {
    platform::Log("start: --lang " + language + ": " + error);
  }
}

void BuildStartScene();

// The video service's behaviour chosen with --ads, kept for scene reloads.
RewardedVideoMode adsMode = RewardedVideoMode::Fill;
std::size_t spriteMemoryBytes = AssetBundleLoader::kDefaultDecodedByteBound;

// The game has the one start scene. Loading it replaces everything in the scene with a fresh
// start scene, whose launch object runs the launch again (tables, texts, the start screen).
constexpr const char* kStartScene = "Start";

void LoadScene(const std::string& sceneName) {
  if (sceneName != kStartScene) {
    platform::Log("start: no scene named \"" + sceneName + "\"");
    return;
  }
  platform::Node* sceneRoot = platform::Scene::Get().root();
  for (const platform::NodePtr& child : std::vector<platform::NodePtr>(sceneRoot->children())) {
    // Gone at the end of the frame; renamed so that nothing finds them meanwhile.
    child->SetName(child->name() + " (unloaded)");
    child->Destroy();
  }
  BuildStartScene();
}

void WireDataSteps(LaunchSteps& steps) {
  steps.CommonDataInit = [] {
    CommonData::Instance().Init();
    ApplyStoredPlayerSettings();
  };
  steps.LoaderManagerInit = [] {
    LoaderManager::Instance().Init(std::make_unique<AssetBundleLoader>(spriteMemoryBytes));
  };
  steps.LanguageManagerInit = [] {
    ApplyStoredLanguage(languageFromCommandLine);
    LanguageManager::Instance().Init();
  };
  steps.flags.GetBool = [](const std::string& key, bool fallback) {
    return PrefsStore::Instance().GetBool(key, fallback);
  };
  steps.flags.SetBool = [](const std::string& key, bool value) {
    PrefsStore::Instance().SetBool(key, value);
  };
  steps.flags.HasKey = [](const std::string& key) { return PrefsStore::Instance().HasKey(key); };
  steps.StoreLastExitTime = [] {
    CommonData::Instance().GameData().SetLastTime(std::chrono::system_clock::now());
  };
  steps.ResetCommonData = [] { CommonData::SetInstance(nullptr); };
  steps.LoadScene = LoadScene;
}

}  // namespace

void RegisterGameScriptCommands() {
  RegisterPrefsScriptCommands();
  RegisterStoreScriptCommands();
  RegisterClipboardScriptCommands();
}

bool LaunchFinished() {
  return GameLanuch::_instance != nullptr && GameLanuch::_instance->isLaunched;
}

void StartGame(const LaunchOptions& options) {
  LocalDataManager::Instance().RemoveStaleTemporaryFiles();
  ApplyLanguageChoice(options.language);
  adsMode = ParseRewardedVideoMode(options.adsMode).value_or(RewardedVideoMode::Fill);
  spriteMemoryBytes = options.spriteMemoryBytes;
  platform::RegisterBuiltinComponents();
  platform::RegisterWidgetComponents();
  RegisterEffectComponents();
  InstallLayoutSpriteResolver();
  platform::SetLayoutTextResolver([](int textId) { return LanguageManager::Instance().Text(textId); });
  platform::ScriptRunner::SetPanelQuery([](std::string_view panelName) {
    if (!PanelController::HasInstance()) return false;
    const PanelBase* panel = PanelController::Instance().Find(std::string(panelName));
    return panel != nullptr && !panel->isCaching;
  });

  BuildStartScene();
}

namespace {

void BuildStartScene() {
  platform::Node* sceneRoot = platform::Scene::Get().root();
  // The UI root first: the launch object's overlay and top canvas draw over every panel.
  sceneRoot->AddChild(BuildCanvasRoot());
  platform::NodePtr launchTree = BuildLaunchObject();
  platform::Node* launchNode = launchTree.get();
  sceneRoot->AddChild(std::move(launchTree));
  GameLanuch* launch = launchNode->AddComponent<GameLanuch>();
  RegisterGamePanels();
  WireDataSteps(launch->steps);
  WireServices(*launch, adsMode);
  WireDressPanel(launch->steps);
  WireTutorial();
  WireFrontend(launch->steps);
  WireHome();
  WireEvaluate();
  WireRoomEditor();
  WireCoinsAndRewards();
  WirePromo();
  WireCommonObject(sceneRoot, launch->steps, [] { return CommonData::Instance().GameData().MusicSwitch(); });
  // The launch routine starts with the first frame.
}

}  // namespace

}  // namespace atelier

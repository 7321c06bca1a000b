// The launch sequence's calls into the rest of the game. Each subsystem fills in its steps at
// start-up; a step left empty is logged as "launch: <name> not available" and the sequence goes
// on, so the launch runs with whatever is built.
#pragma once

#include <functional>
#include <string>

#include "core/default_save_copy.h"
#include "platform/time/routine.h"

namespace platform {
class Node;
}

namespace atelier {

struct LaunchSteps {
  std::function<void()> CommonDataInit;       // Loads every configuration table.
  std::function<void()> LoaderManagerInit;    // Installs the asset loader (core's by default).
  std::function<void()> PanelControllerInit;  // Binds the panel layers (core's by default).
  std::function<void()> LanguageManagerInit;  // Loads the texts of the player's language.
  // First-run copies of the default pages and diary character (core's by default, over `flags`).
  std::function<platform::Routine()> CopyDiaryPages;
  std::function<platform::Routine()> CopyDiaryCharacters;
  std::function<void()> SDKManagerInit;  // Advertising, attribution, analytics.
  std::function<void()> OpenStartPanel;
  std::function<void(platform::Node* canvasTips)> InsClickPtc;  // The touch burst effect.
  // The player state store's flags: the first-run copies, "Event_IsFirstGame" and the level
  // success flags.
  LaunchFlags flags;
  // Sends an analytics event without properties (present once an analytics service exists).
  std::function<void(const std::string& eventName)> SendAnalyticsEvent;

  // Focus loss: stores "LastTime", and with IsCountry sends the exit user properties.
  std::function<void()> StoreLastExitTime;
  std::function<void()> SendExitUserProperties;

  // LoadSene: the singletons a scene load discards besides PanelController (CommonData,
  // DressData, RoomData), and the scene load itself.
  std::function<void()> ResetCommonData;
  std::function<void()> ResetDressData;
  std::function<void()> ResetRoomData;
  std::function<void(const std::string& sceneName)> LoadScene;
};

}  // namespace atelier

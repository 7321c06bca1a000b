// The start scene's launch object: shows the start overlay, runs the launch sequence as one
// stepped routine (tables, loader, panel layers, texts, first-run copies, services, start
// screen) and stays for the whole run as the host of routines that must outlive the panel that
// started them. Reached through `_instance`.
//
// Launch frames (F = the first frame): F progress 0.2, tables, loader, layers, texts, page copy;
// F+1 character copy, progress 0.5, services; F+2 progress 0.8, start screen; F+3 progress 1.0,
// overlay removed, click effect; F+4 first-game report, level flags, isLaunched.
#pragma once

#include <string>
#include <vector>

#include "core/application_focus.h"
#include "core/launch_steps.h"
#include "core/notice_toasts.h"
#include "platform/scene/component.h"
#include "platform/time/routine.h"
#include "platform/time/scheduler.h"

namespace platform {
class Node;
class Slider;
}  // namespace platform

namespace atelier {

class GameLanuch : public platform::Component {
 public:
  static inline GameLanuch* _instance = nullptr;

  bool IsPad = false;                          // Tablet layout: canvas scalers match the height.
  bool IsCountry = true;                       // Sends the exit user properties on focus loss.
  platform::Node* startLoadingNode = nullptr;  // "Canvas/StartLoading".
  platform::Slider* loadingSlider = nullptr;   // "Canvas/StartLoading/Slider".
  bool isLaunched = false;

  // Filled in by the subsystems before the first frame.
  LaunchSteps steps;

  // The two flags are the ones the scene sets on the object.
  explicit GameLanuch(bool isPad = false, bool isCountry = true);
  ~GameLanuch() override;

  // Routines on the launch object (or unowned when there is none): they outlive panels.
  static platform::RoutineHandle StartCoroutine(platform::Routine routine, std::string debugName = {});
  static void StopCoroutine(const platform::RoutineHandle& handle);

  // The launch progress last shown on the overlay's bar.
  float progress() const { return progress_; }
  void SetProgress(float value);

  // Clears CommonData, PanelController, RoomData and DressData, then loads the named scene.
  void LoadSene(const std::string& sceneName);
  // Focus loss stores the exit time and, with IsCountry, sends the exit user properties.
  void OnApplicationFocus(bool hasFocus);

  // The launch sequence; started by the first frame update.
  platform::Routine Launch();

 protected:
  void Awake() override;
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  void FindSlider();

  bool launchStarted_ = false;
  float progress_ = 0;
  NoticeToasts notices_;  // what the player must be told, once the start screen is up
};

// The "UnLockLevel" exit property: the number of distinct unlocked level IDs, at least 1.
int DistinctUnlockedLevelCount(const std::vector<int>& unlockedLevels);

}  // namespace atelier

// The home screen, the hub between activities: the main character (save 10000), the coin and
// energy counters, the music switch, the login-gift button with its butterfly, and the menu to
// the level map, free dressing, the diary, the coin window, contact and more games. Screens not
// built into the game are opened by name and only log that they are missing.
//
//   PanelController::Instance().Open<HomePanel>();
#pragma once

#include <memory>
#include <string>

#include "base/event_center.h"
#include "core/panel_base.h"
#include "platform/tween/tween.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace atelier {

class HomePanel : public PanelBase {
 public:
  // The main character's save ID; the free-dress button edits it.
  static constexpr int kMainRoleSaveID = 10000;
  // How far the background is widened on each side, and the animation timings.
  static constexpr float kBackgroundWiden = 81;
  static constexpr float kButterflySeconds = 3;
  static constexpr float kRingTurnSeconds = 3;
  static constexpr int kDiaryLockedTextId = 10251;
  static constexpr int kNoEventTextId = 10341;

  // The home screen while it exists.
  static inline HomePanel* Instance = nullptr;

  HomePanel();
  ~HomePanel() override;

  platform::Node* RoleTransform = nullptr;  // "RoleTransform"
  platform::Node* TheNextLogin = nullptr;   // "Menu/TheNextLogin"

  void OnInit() override;
  void Inited() override;
  void OnShow(const PanelParams& para) override;

  // Shows the butterfly and flies it to the gift button again from the start.
  void ReStartHuDie();

  // The menu actions, as their buttons run them.
  void OnPlot();
  void OnFreedom();
  void OnDiary();
  void OnNextLogin();
  void OnMusic();
  void OnAddCoin();
  // The events button: no event runs in this game, and the player is told so.
  void OnActivity();

  // The butterfly flight (paused until ReStartHuDie) and the ring's endless turn.
  const platform::TweenPtr& butterflyFlight() const { return butterfly_; }
  const platform::TweenPtr& ringTurn() const { return ringTurn_; }

 private:
  void StretchBackground();
  void BindMenu();
  void BuildButterflyFlight();
  void StartRingTurn();
  void SetUpNextLogin();
  void ShowMusicState(bool on, bool includeButton);
  void SetCoinText(int coins);
  void SendButtonClick(const std::string& click);

  platform::Image* musicButton_ = nullptr;
  platform::Image* musicClosed_ = nullptr;
  platform::Node* ring_ = nullptr;
  platform::Node* huDie_ = nullptr;
  platform::Text* coinText_ = nullptr;
  platform::Text* powerText_ = nullptr;
  platform::TweenPtr butterfly_;
  platform::TweenPtr ringTurn_;
  ListenerHandle<int> coinListener_{};
  ListenerHandle<bool> nextLoginListener_{};
  ListenerHandle<bool> musicListener_{};
  bool listening_ = false;
};

// Makes the character component of the home screen's layout known to the layout loader.
void WireHome();

}  // namespace atelier

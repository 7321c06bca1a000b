// The settings window, from the home screen and the dress panel: music on/off (the stored music
// switch) and volume, the dialogue's text speed and auto-play speed, window or full screen, the
// interface size, and the language to start in next time; and the way to the credits. Each press
// stores its choice at once and the game follows (the music, the window, the interface size);
// the dialogue reads its settings when it opens.
//
//   PanelController::Instance().Open(PanelId::SettingsPanel);
#pragma once

#include "core/panel_base.h"

namespace atelier {

class SettingsPanel : public PanelBase {
 public:
  static constexpr int kVolumeStepPercent = 10;

  void OnInit() override;
  void Inited() override;
  void OnShow(const PanelParams& para) override;

  // What the buttons do.
  void OnMusic();
  void OnVolume(int stepPercent);
  void OnTextSpeed();  // Instant, fast, normal, slow, round again.
  void OnAutoPlay();   // Fast, normal, slow, round again.
  void OnDisplay();
  // One step larger (+) or smaller (-), within the offered sizes; applied to every canvas at once.
  void OnInterfaceScale(int stepPercent);
  void OnLanguage();  // System, English, Simplified, Traditional Chinese, round again.

 private:
  // Writes every row's value from the store.
  void ShowValues();
};

}  // namespace atelier

// The promotion button on the start screen, the home screen and the page editor: it shows the
// icon of another game of the family, turning to the next one every 120 s, can shake to draw the
// eye, and opens the promotion window under "CanvasWindows" on a tap. IsShake, gameName (the
// game this build is) and the icon's place under the button ("image") come from the screen's
// layout.
#pragma once

#include <string>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "promo/game_name.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

namespace matrix {

class MatrixIcon : public platform::Component {
 public:
  static constexpr float kRotationSeconds = 120;
  static constexpr float kShakeAngle = 10;
  static constexpr float kShakeDelay = 5;
  static constexpr const char* kWindowParent = "CanvasWindows";

  platform::Button* matrixBtn = nullptr;
  platform::Image* matrixImg = nullptr;
  std::vector<platform::SpritePtr> spriteIcon;  // the rotation
  bool IsShake = false;
  GameName gameName = GameName::siblingG;
  int index = 0;

  // Where the icon image is, relative to the button (empty: on the button itself).
  std::string imagePath;
  // The icon names of the rotation, in order (what spriteIcon was made from).
  std::vector<std::string> iconNames;

  // Binds the tap, starts the rotation timer and the shake, and builds the rotation. Run once the
  // layout that holds the button is built.
  void Start();
  // The next icon of the rotation; nothing for a game without one.
  void OnUpdate();
  // The tap: the promotion window for gameName.
  void OnTap();

  // The rotation of `game` by icon name, and the icon the button starts on (empty: unchanged).
  static std::vector<std::string> RotationOf(GameName game, std::string& firstShown);

  const platform::TweenPtr& shake() const { return shake_; }

 private:
  platform::TweenPtr shake_;
};

}  // namespace matrix

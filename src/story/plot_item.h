// PlotItem: the dialogue line on screen. Creating one moves its command's cursor on by one and
// shows that line in a "Plot/Items/DiaLogItem" box: the player's, another character's or the
// narrator's, by the speaker's characterType. The text fades in; a tap on the box (or on its
// continue button) advances the dialogue.
#pragma once

#include <string>

#include "platform/scene/node.h"

namespace platform {
class Button;
}

namespace atelier {

class PlotCommand;

// Which of the three boxes a speaker uses.
enum class UserType : int { player = 0, npc = 1, aside = 2 };
UserType UserTypeOf(int characterType);
const char* BoxName(UserType type);

class PlotItem {
 public:
  static constexpr float kTextFadeSeconds = 0.5f;

  PlotItem(PlotCommand& command, platform::Node* content);
  ~PlotItem();
  PlotItem(const PlotItem&) = delete;
  PlotItem& operator=(const PlotItem&) = delete;

  // Removes the line box (at the end of the frame).
  void Destroy();

  int index() const { return index_; }
  UserType userType() const { return userType_; }
  // The line box, while it exists.
  platform::Node* box() const { return box_.lock().get(); }
  // The continue button of the chosen box, while it exists.
  platform::Node* continueButton() const { return continue_.lock().get(); }

 private:
  int index_ = -1;
  UserType userType_ = UserType::aside;
  platform::NodeWeak box_;
  platform::NodeWeak continue_;
};

}  // namespace atelier

// PlotItem: the dialogue line on screen. Creating one moves its command's cursor on by one and
// shows that line in a "Plot/Items/DiaLogItem" box: the player's, another character's or the
// narrator's, by the speaker's characterType. The text fades in and appears character by
// character at the player's text speed; the continue button shows once both are done. A tap on
// the box (or on its continue button) while the characters still appear completes the line;
// otherwise it advances the dialogue (PlotCommand::Advance decides which).
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/scene/node.h"
#include "platform/tween/tween.h"

namespace platform {
class Button;
class Text;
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

  // `charactersPerSecond` 0 shows the whole text at once (it still fades in).
  PlotItem(PlotCommand& command, platform::Node* content, float charactersPerSecond);
  ~PlotItem();
  PlotItem(const PlotItem&) = delete;
  PlotItem& operator=(const PlotItem&) = delete;

  // Removes the line box (at the end of the frame).
  void Destroy();

  // True while characters of the line are still to appear.
  bool IsRevealing() const { return shownCharacters_ < characterCount_; }
  // Lets `seconds` of appearing pass.
  void Reveal(float seconds);
  // Shows the whole line at once: every character, the fade ended, the continue button.
  void CompleteReveal();
  // Characters of the line's text, and how many of them show.
  std::size_t characterCount() const { return characterCount_; }
  std::size_t shownCharacters() const { return shownCharacters_; }

  int index() const { return index_; }
  UserType userType() const { return userType_; }
  // The line box, while it exists.
  platform::Node* box() const { return box_.lock().get(); }
  // The continue button of the chosen box, while it exists.
  platform::Node* continueButton() const { return continue_.lock().get(); }

 private:
  void ShowCharacters(std::size_t count);
  void ShowContinueWhenDone();

  int index_ = -1;
  UserType userType_ = UserType::aside;
  platform::NodeWeak box_;
  platform::NodeWeak continue_;
  platform::NodeWeak textNode_;
  std::weak_ptr<platform::Tween> fade_;
  bool fadeDone_ = true;
  float charactersPerSecond_ = 0;
  float revealedExactly_ = 0;
  std::size_t characterCount_ = 0;
  std::size_t shownCharacters_ = 0;
  std::shared_ptr<bool> revealing_ = std::make_shared<bool>(false);  // IsRevealing(), for the auto-play switch
};

}  // namespace atelier

// The custom hair colour picker: red, green and blue sliders (0 to 1) with their values shown as
// 0-255, a field for the colour as six hex digits, a preview of the worn front and back hair, and
// "Yes" / "No". Moving a slider recolours
// the character's hair at once; leaving by "No" keeps what the sliders set.
#pragma once

#include <memory>

#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace platform {
class CanvasGroup;
class Image;
class InputField;
class Node;
class Sequence;
class Slider;
class Text;
}  // namespace platform

namespace atelier {

class CustomColor : public platform::Component {
 public:
  static inline CustomColor* instance = nullptr;

  platform::Slider* colorR = nullptr;
  platform::Slider* colorG = nullptr;
  platform::Slider* colorB = nullptr;
  platform::Text* valueR = nullptr;
  platform::Text* valueG = nullptr;
  platform::Text* valueB = nullptr;
  // The colour being edited.
  platform::Color color = platform::Color::White();
  platform::CanvasGroup* canvasGroup = nullptr;
  platform::Image* fronthair = nullptr;
  platform::Image* fronthairLight = nullptr;
  platform::Image* backhair = nullptr;
  platform::Image* backhairLight = nullptr;
  platform::Node* bg = nullptr;
  platform::InputField* hexField = nullptr;
  platform::Text* hexError = nullptr;

  // Shows the picker with the worn hair and the character's current hair colour. A current
  // colour that is empty or not six hexadecimal digits starts the sliders at white and writes
  // nothing until a slider moves.
  void Open();
  // Hides the picker; the colour the sliders applied stays on the character.
  void Close();
  bool isOpen() const;
  // The hex field's text ends being edited: a colour ("RRGGBB" or "#RRGGBB") is put on like a
  // slider move; any other text shows the field's error and changes nothing. True for a colour.
  bool ApplyTypedColour(const std::string& typed);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnChannelChanged(int channel, float value);
  void ShowChannelValue(int channel, float value);
  // The sliders, their values and the hex field for `color`.
  void ShowColour();
  void ShowHexError(bool on);
  void Apply();
  void Confirm();
  void ShowPreview(platform::Image* hair, platform::Image* light, int wornItemId);

  std::shared_ptr<platform::Sequence> openAnimation_;
  // The sliders hold a colour of the player's (opened from a valid colour or moved since).
  bool hasColour_ = false;
};

}  // namespace atelier

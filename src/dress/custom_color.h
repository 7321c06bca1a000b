// The custom hair colour picker: red, green and blue sliders (0 to 1) with their values shown as
// 0-255, or, in its second mode, hue, saturation and value sliders (shown as degrees and
// percent); a field for the colour as six hex digits; a preview of the worn front and back hair;
// and "Yes" / "No". Moving a slider recolours the character's hair at once; leaving by "No"
// keeps what the sliders set. The colour goes to and comes from the clipboard as six digits
// (ctrl+C / ctrl+V on the dress panel), a pasted text that is no colour showing the field's
// error and changing nothing.
#pragma once

#include <memory>
#include <string>

#include "platform/math/geometry.h"
#include "platform/math/hsv.h"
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

// Which sliders the picker shows. Both sets always hold the same colour.
enum class ColourSliders { Rgb, Hsv };

class CustomColor : public platform::Component {
 public:
  static inline CustomColor* instance = nullptr;

  platform::Slider* colorR = nullptr;
  platform::Slider* colorG = nullptr;
  platform::Slider* colorB = nullptr;
  platform::Text* valueR = nullptr;
  platform::Text* valueG = nullptr;
  platform::Text* valueB = nullptr;
  // The second mode's sliders ("BG/ColorH", "BG/ColorS", "BG/ColorV", 0 to 1 each) and values.
  platform::Slider* colorH = nullptr;
  platform::Slider* colorS = nullptr;
  platform::Slider* colorV = nullptr;
  platform::Text* valueH = nullptr;
  platform::Text* valueS = nullptr;
  platform::Text* valueV = nullptr;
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

  // Shows the red/green/blue or the hue/saturation/value sliders ("BG/Mode/RGB" and
  // "BG/Mode/HSV" do this); the colour stays as it is. The mode lasts while the panel is open.
  void SetSliderMode(ColourSliders mode);
  ColourSliders sliderMode() const { return mode_; }

  // Puts the colour on the clipboard as six upper-case digits: the picker's colour while it is
  // open, else the character's hair colour. False (nothing copied) while there is no colour.
  bool CopyColour();
  // Takes the clipboard's text as if typed in the hex field, opening the picker first so that
  // the colour or the error shows. False when the text is no colour.
  bool PasteColour();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnChannelChanged(int channel, float value);
  void OnHsvChanged(int part, float value);
  void ShowChannelValue(int channel, float value);
  void ShowHsvValues();
  // The sliders, their values and the hex field for `color`.
  void ShowColour();
  // `color` changed from outside the hue/saturation/value sliders: they follow it, keeping their
  // hue where the colour has none (a grey, black).
  void FollowColourWithHsv();
  void ShowHexError(bool on);
  void Apply();
  void Confirm();
  void ShowPreview(platform::Image* hair, platform::Image* light, int wornItemId);

  std::shared_ptr<platform::Sequence> openAnimation_;
  // The sliders hold a colour of the player's (opened from a valid colour or moved since).
  bool hasColour_ = false;
  ColourSliders mode_ = ColourSliders::Rgb;
  platform::Hsv hsv_;
  platform::Image* saturationFill_ = nullptr;
  platform::Image* valueFill_ = nullptr;
};

}  // namespace atelier

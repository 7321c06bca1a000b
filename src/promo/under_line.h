// Draws a line under a text: Type 1 stretches an image to the text's width, Type 0 fills a second
// text with as many underscores as fit under the first (rounded to the nearest count, halves to
// even) and stretches that row by the fraction of an underscore left over, so both end together.
// Drawn one frame after it wakes, once the text it underlines is set.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/time/routine.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace atelier {

class UnderLine : public platform::Component {
 public:
  platform::Text* URL = nullptr;
  platform::Text* URL_UderLine = nullptr;
  platform::Image* Line_Image = nullptr;
  int Type = 0;

  // Lays the line out for the current text.
  void Draw();
  // How many underscores fill a text `textWidth` wide.
  static int UnderscoreCount(float textWidth, float underscoreWidth);

 protected:
  void Awake() override;

 private:
  platform::Routine DrawNextFrame();
};

}  // namespace atelier

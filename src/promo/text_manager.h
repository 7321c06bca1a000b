// Module texts on widgets.
#pragma once

#include <string>

namespace platform {
class Text;
}

namespace matrix {

class TextManager {
 public:
  // Puts module text `id` (in the chosen language, with the module font) on the widget and returns
  // it; a null widget only returns the text.
  static std::string SetTextContent(platform::Text* text, int id);
};

}  // namespace matrix

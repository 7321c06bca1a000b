#include "platform/ui/focus_scope.h"

#include <string>

namespace platform {

bool FocusScope::IsBackButtonName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  // The words the layouts use for leaving: close, back, return, cancel and the "no" of a
  // question ("leave without saving?" answered no stays, which is what Escape means).
  for (std::string_view word : {"close", "back", "return", "cancel"}) {
    if (lower.starts_with(word))
      return lower == word || lower.substr(word.size()) == "btn" || lower.substr(word.size()) == "button";
  }
  return lower == "nobutton" || lower == "nobtn";
}

}  // namespace platform

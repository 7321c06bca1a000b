#include "platform/backend/message_box.h"

#include <SDL.h>

namespace platform {

bool ShowStartupErrorBox(const std::string& title, const std::string& message) {
  // Callable before SDL is initialised: it brings up what it needs and fails without a display.
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

}  // namespace platform

#include "platform/app/clipboard.h"

#include <SDL.h>

#include "platform/log.h"

namespace platform {
namespace {
std::string& LocalClipboard() {
  static std::string text;
  return text;
}
}  // namespace

std::string Clipboard::Get() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return LocalClipboard();
  char* text = SDL_GetClipboardText();
  std::string result = text ? text : "";
  SDL_free(text);
  return result;
}

bool Clipboard::Set(const std::string& utf8) {
  LocalClipboard() = utf8;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return true;
  if (SDL_SetClipboardText(utf8.c_str()) != 0) {
    Log(std::string("clipboard: cannot set the text: ") + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace platform

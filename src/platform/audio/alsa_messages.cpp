#include "platform/audio/alsa_messages.h"

#include <SDL.h>

namespace platform {
namespace {

// libasound's snd_lib_error_handler_t and snd_lib_error_set_handler, declared here so that the
// game builds and runs without ALSA's headers or library.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                                  ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler handler);

extern "C" void DropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

bool InstallOnce() {
  // The same soname SDL opens for its ALSA driver, so both see one copy of the library. The
  // handle stays open: the handler must stay installed while SDL uses the library.
  void* handle = SDL_LoadObject("libasound.so.2");
  if (handle == nullptr) {
    SDL_ClearError();
    return false;
  }
  auto setHandler =
      reinterpret_cast<AlsaSetErrorHandler>(SDL_LoadFunction(handle, "snd_lib_error_set_handler"));
  if (setHandler == nullptr) {
    SDL_ClearError();
    return false;
  }
  return setHandler(&DropAlsaMessage) == 0;
}

}  // namespace

bool SilenceAlsaMessages() {
  static const bool installed = InstallOnce();
  return installed;
}

}  // namespace platform

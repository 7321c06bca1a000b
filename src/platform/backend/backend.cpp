/*
 * Picks the backend from the headless option alone; a failed open is returned as null, without
 * trying the other kind.
 */
#include "platform/backend/backend.h"

#include "platform/backend/headless.h"
#include "platform/backend/sdl_window.h"

namespace platform {

std::unique_ptr<IBackend> CreateBackend(const BackendOptions& options, std::string* error) {
  if (options.headless) return HeadlessBackend::Open(options, error);
  return SdlWindowBackend::Open(options, error);
}

}  // namespace platform

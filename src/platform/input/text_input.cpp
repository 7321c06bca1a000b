/*
 * Remembers whether text input is on and passes each start and stop to the installed service.
 */
#include "platform/input/text_input.h"

namespace platform {
namespace {
bool active = false;
ITextInputService* service = nullptr;
}  // namespace

void TextInputHost::Start(Rect area) {
  active = true;
  if (service) service->StartTextInput(area);
}

void TextInputHost::Stop() {
  active = false;
  if (service) service->StopTextInput();
}

bool TextInputHost::IsActive() {
  return active;
}

void TextInputHost::SetService(ITextInputService* newService) {
  // The host does not own the service, and a newly installed one is not told about input already
  // started.
  service = newService;
}

}  // namespace platform

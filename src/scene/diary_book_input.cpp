#include "scene/diary_book_input.h"

#include <map>

#include "platform/ui/event_system.h"

namespace atelier {

void DiaryBookInput::Focus() {
  platform::EventSystem::Get().SetSelected(node());
}

void DiaryBookInput::Run(BookCommand command) {
  if (onCommand) onCommand(command);
}

void DiaryBookInput::OnScroll(platform::PointerEventData& event) {
  if (event.scrollDelta.y > 0) {
    Run(BookCommand::Backward);
  } else if (event.scrollDelta.y < 0) {
    Run(BookCommand::Forward);
  }
  event.used = true;
}

void DiaryBookInput::OnKeyDown(const platform::KeyDown& event) {
  static const std::map<std::string, BookCommand> kKeys = {
      {"Right", BookCommand::Forward},   {"PageDown", BookCommand::Forward}, {"Left", BookCommand::Backward},
      {"PageUp", BookCommand::Backward}, {"Home", BookCommand::First},       {"End", BookCommand::Last},
      {"Escape", BookCommand::Back}};
  if (event.ctrl || event.shift) return;
  if (auto found = kKeys.find(event.key); found != kKeys.end()) Run(found->second);
}

}  // namespace atelier

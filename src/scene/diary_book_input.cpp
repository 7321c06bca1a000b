/*
 * Turns wheel and key events into BookCommand values and hands them to onCommand, so the paging
 * itself is left to the callback's owner. Both handlers go through Run, which drops the command
 * when no callback is set.
 */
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
  // Just the sign counts: a delta of 3 turns one page, as 1 does. A purely horizontal scroll turns
  // none but is still marked used.
  if (event.scrollDelta.y > 0) {
    Run(BookCommand::Backward);
  } else if (event.scrollDelta.y < 0) {
    Run(BookCommand::Forward);
  }
  event.used = true;
}

platform::KeyUse DiaryBookInput::OnKeyDown(const platform::KeyDown& event) {
  using platform::Key;
  static const std::map<Key, BookCommand> kKeys = {
      {Key::Right, BookCommand::Forward}, {Key::PageDown, BookCommand::Forward},
      {Key::Left, BookCommand::Backward}, {Key::PageUp, BookCommand::Backward},
      {Key::Home, BookCommand::First},    {Key::End, BookCommand::Last},
      {Key::Escape, BookCommand::Back}};
  // Combinations such as Ctrl+Home are left for other handlers.
  if (event.ctrl || event.shift) return platform::KeyUse::Ignored;
  auto found = kKeys.find(event.key);
  if (found == kKeys.end()) return platform::KeyUse::Ignored;
  Run(found->second);
  return platform::KeyUse::Used;
}

}  // namespace atelier

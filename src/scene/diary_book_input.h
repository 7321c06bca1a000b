// The desktop's ways of paging through the diary: on the book panel's root it holds the keyboard
// focus (presses inside the book keep it) and takes the mouse wheel over any part of the book.
// Left/Right and Page Up/Page Down turn one page, Home/End jump to the ends, Escape goes back; a
// wheel step away from the user turns back a page, towards the user forward.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace atelier {

enum class BookCommand { Forward, Backward, First, Last, Back };

class DiaryBookInput : public platform::Component,
                       public platform::IScrollHandler,
                       public platform::IKeyboardHandler,
                       public platform::ISelectHandler {
 public:
  std::function<void(BookCommand)> onCommand;

  // Takes the keyboard focus.
  void Focus();

  void OnScroll(platform::PointerEventData& event) override;
  platform::KeyUse OnKeyDown(const platform::KeyDown& event) override;

 private:
  void Run(BookCommand command);
};

}  // namespace atelier

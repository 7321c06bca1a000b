// Dressing the character in a whole suit of the suit book. Runs as a routine on the launch
// object, so it goes on after the book (and the page editor) have closed:
//   GameLanuch::StartCoroutine(WearSuit(4));
// With the dress panel open everything but the body comes off and the suit goes on one frame
// later (taking off takes effect at the end of the frame). Without one, the page being edited is
// saved first, as the editor's own Add and Edit do, the editor closes, and the dress panel opens
// in Diary mode on a new diary character wearing the suit.
#pragma once

#include <functional>

#include "platform/time/routine.h"

namespace atelier {

platform::Routine WearSuit(int id);

// What wearing a suit asks of the page editor, which lives in a library above this one. Filled
// in by the editor; without it the dress panel opens over nothing to save.
struct BookWearHooks {
  // Saves the open editor's page; false (the player told) when it could not be written, and the
  // suit is then not worn. True when no editor is open.
  std::function<bool()> saveEditorPage;

  static BookWearHooks& Installed();
};

}  // namespace atelier

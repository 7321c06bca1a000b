// The editing chords every screen reads the same way: ctrl+Z undoes, ctrl+shift+Z and ctrl+Y
// redo, ctrl+C copies, ctrl+V pastes. A screen asks what a key press means instead of spelling
// the chords out again, so the wardrobe and the page editor cannot drift apart.
//
//   switch (EditChordOf(event)) { case EditChord::Undo: ...; }
#pragma once

#include "platform/input/input_event.h"

namespace platform {

enum class EditChord { None, Undo, Redo, Copy, Paste };

// What the key press asks for; None for every press without ctrl or with another key.
EditChord EditChordOf(const KeyDown& event);

}  // namespace platform

/*
 * Turns a key press into an editing chord, with ctrl checked first because every chord needs it.
 */
#include "platform/input/edit_chord.h"

namespace platform {

EditChord EditChordOf(const KeyDown& event) {
  if (!event.ctrl) return EditChord::None;
  switch (event.key) {
    case Key::Z:
      return event.shift ? EditChord::Redo : EditChord::Undo;
    // Shift makes no difference here, so ctrl+shift+Y redoes too.
    case Key::Y:
      return EditChord::Redo;
    case Key::C:
      return event.shift ? EditChord::None : EditChord::Copy;
    case Key::V:
      return event.shift ? EditChord::None : EditChord::Paste;
    default:
      return EditChord::None;
  }
}

}  // namespace platform

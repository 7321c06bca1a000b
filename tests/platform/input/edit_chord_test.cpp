/*
 * Feeds key presses, each with its ctrl and shift state, through EditChordOf and compares the
 * chord that comes back. Ctrl must be held for a press to count. Shift turns ctrl+Z from undo into
 * redo, makes no difference to ctrl+Y, and stops ctrl+C and ctrl+V from being read as copy and
 * paste.
 */
#include "platform/input/edit_chord.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(EditChordTest, ReadsTheEditingChords) {
  struct Case {
    KeyDown press;
    EditChord chord;
  };
  const Case cases[] = {
      {{Key::Z, true, false}, EditChord::Undo},
      {{Key::Z, true, true}, EditChord::Redo},
      {{Key::Y, true, false}, EditChord::Redo},
      {{Key::Y, true, true}, EditChord::Redo},
      {{Key::C, true, false}, EditChord::Copy},
      {{Key::V, true, false}, EditChord::Paste},
      // Without ctrl these are letters; other ctrl chords and shifted copy/paste are not ours.
      {{Key::Z, false, false}, EditChord::None},
      {{Key::Z, false, true}, EditChord::None},
      {{Key::V, false, false}, EditChord::None},
      {{Key::C, true, true}, EditChord::None},
      {{Key::V, true, true}, EditChord::None},
      {{Key::D, true, false}, EditChord::None},
      {{Key::Escape, true, false}, EditChord::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << KeyName(c.press.key) << " ctrl " << c.press.ctrl << " shift " << c.press.shift);
    EXPECT_EQ(EditChordOf(c.press), c.chord);
  }
}

}  // namespace
}  // namespace platform

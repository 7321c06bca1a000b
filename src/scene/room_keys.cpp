/*
 * Translates key presses into calls on the open RoomPanel, and keeps the focus so that the presses
 * arrive. Ctrl chords are handled first and are passed on without a selection check; the remaining
 * keys act only on a selected element. The returned value tells the caller whether the key was
 * used.
 */
#include "scene/room_keys.h"

#include "platform/input/edit_chord.h"
#include "platform/input/key.h"
#include "platform/scene/node.h"
#include "platform/ui/event_system.h"
#include "scene/room_panel.h"

namespace atelier {

void RoomKeys::Update(float) {
  platform::EventSystem& events = platform::EventSystem::Get();
  // Taking the focus only when nothing has it leaves an active text field undisturbed.
  if (events.selected() == nullptr && node()->activeInHierarchy()) events.SetSelected(node());
}

platform::KeyUse RoomKeys::OnKeyDown(const platform::KeyDown& event) {
  RoomPanel* panel = RoomPanel::_instance;
  if (panel == nullptr) return platform::KeyUse::Ignored;
  using platform::Key;
  if (event.ctrl) {
    const platform::EditChord chord = platform::EditChordOf(event);
    if (chord == platform::EditChord::Undo) {
      panel->Undo();
    } else if (chord == platform::EditChord::Redo) {
      panel->Redo();
    } else if (event.key == Key::D) {
      panel->DuplicateSelected();
    } else {
      // Other ctrl keys stop here, so ctrl with an arrow never nudges.
      return platform::KeyUse::Ignored;
    }
    return platform::KeyUse::Used;
  }
  // Without a selected element the arrows, Return and Escape are the screen's: they move the
  // focus ring, press, and go back like the Return button.
  if (!panel->HasSelectedElement()) return platform::KeyUse::Ignored;
  const float step = event.shift ? RoomPanel::kNudgeStepShift : RoomPanel::kNudgeStep;
  switch (event.key) {
    case Key::Left:
      panel->NudgeSelected({-step, 0});
      break;
    case Key::Right:
      panel->NudgeSelected({step, 0});
      break;
    case Key::Up:
      // Positive y is up, so Down passes a negative step.
      panel->NudgeSelected({0, step});
      break;
    case Key::Down:
      panel->NudgeSelected({0, -step});
      break;
    case Key::Delete:
      panel->DeleteSelected();
      break;
    case Key::PageUp:
      panel->StackSelected(StackStep::Forward);
      break;
    case Key::PageDown:
      panel->StackSelected(StackStep::Back);
      break;
    case Key::Escape:
      panel->DeselectAll();
      break;
    default:
      // Return and other unlisted keys are left to others even with a selection.
      return platform::KeyUse::Ignored;
  }
  return platform::KeyUse::Used;
}

}  // namespace atelier

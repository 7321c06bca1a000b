/*
 * Sends edit chords to the dress panel or the colour picker, and on each update claims free
 * keyboard focus and lets the panel watch the outfit. Undo and redo go to DressPanel, copy and
 * paste to CustomColor. The returned KeyUse tells whether the key was taken here.
 */
#include "dress/outfit_history_keys.h"

#include "dress/color_panel.h"
#include "dress/custom_color.h"
#include "dress/dress_panel.h"
#include "platform/input/edit_chord.h"
#include "platform/scene/node.h"
#include "platform/ui/event_system.h"

namespace atelier {
namespace {

// The hair colour is on offer while its swatches or the picker are shown.
// The picker does the copying and pasting, so without one there is nothing on offer.
bool HairColourOnOffer() {
  if (CustomColor::instance == nullptr) return false;
  return CustomColor::instance->isOpen() ||
         (ColorPanel::instance != nullptr && ColorPanel::instance->isShown());
}

}  // namespace

void OutfitHistoryKeys::Update(float deltaTime) {
  platform::EventSystem& events = platform::EventSystem::Get();
  // Focus is claimed only when nothing is selected, so another widget that holds it is not
  // interrupted, and an inactive node does not claim it.
  if (events.selected() == nullptr && node()->activeInHierarchy()) events.SetSelected(node());
  if (DressPanel* panel = DressPanel::Instance) panel->WatchOutfit(deltaTime);
}

platform::KeyUse OutfitHistoryKeys::OnKeyDown(const platform::KeyDown& event) {
  DressPanel* panel = DressPanel::Instance;
  // Without a panel even copy and paste are ignored, although they act on the picker.
  if (panel == nullptr) return platform::KeyUse::Ignored;
  switch (platform::EditChordOf(event)) {
    case platform::EditChord::Undo:
      panel->Undo();
      return platform::KeyUse::Used;
    case platform::EditChord::Redo:
      panel->Redo();
      return platform::KeyUse::Used;
    case platform::EditChord::Copy:
      // This test also guarantees that CustomColor::instance is not null for the call after it.
      if (!HairColourOnOffer()) return platform::KeyUse::Ignored;
      CustomColor::instance->CopyColour();
      return platform::KeyUse::Used;
    case platform::EditChord::Paste:
      if (!HairColourOnOffer()) return platform::KeyUse::Ignored;
      CustomColor::instance->PasteColour();
      return platform::KeyUse::Used;
    case platform::EditChord::None:
      break;
  }
  return platform::KeyUse::Ignored;
}

}  // namespace atelier

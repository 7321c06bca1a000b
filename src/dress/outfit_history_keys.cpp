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
  if (events.selected() == nullptr && node()->activeInHierarchy()) events.SetSelected(node());
  if (DressPanel* panel = DressPanel::Instance) panel->WatchOutfit(deltaTime);
}

void OutfitHistoryKeys::OnKeyDown(const platform::KeyDown& event) {
  DressPanel* panel = DressPanel::Instance;
  if (panel == nullptr) return;
  switch (platform::EditChordOf(event)) {
    case platform::EditChord::Undo:
      panel->Undo();
      break;
    case platform::EditChord::Redo:
      panel->Redo();
      break;
    case platform::EditChord::Copy:
      if (HairColourOnOffer()) CustomColor::instance->CopyColour();
      break;
    case platform::EditChord::Paste:
      if (HairColourOnOffer()) CustomColor::instance->PasteColour();
      break;
    case platform::EditChord::None:
      break;
  }
}

}  // namespace atelier

#include "dress/outfit_history_keys.h"

#include "dress/dress_panel.h"
#include "platform/input/key.h"
#include "platform/scene/node.h"
#include "platform/ui/event_system.h"

namespace atelier {

void OutfitHistoryKeys::Update(float deltaTime) {
  platform::EventSystem& events = platform::EventSystem::Get();
  if (events.selected() == nullptr && node()->activeInHierarchy()) events.SetSelected(node());
  if (DressPanel* panel = DressPanel::Instance) panel->WatchOutfit(deltaTime);
}

platform::KeyUse OutfitHistoryKeys::OnKeyDown(const platform::KeyDown& event) {
  DressPanel* panel = DressPanel::Instance;
  if (panel == nullptr || !event.ctrl) return platform::KeyUse::Ignored;
  using platform::Key;
  if (event.key == Key::Z) {
    event.shift ? panel->Redo() : panel->Undo();
    return platform::KeyUse::Used;
  }
  if (event.key == Key::Y) {
    panel->Redo();
    return platform::KeyUse::Used;
  }
  return platform::KeyUse::Ignored;
}

}  // namespace atelier

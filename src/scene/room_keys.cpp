#include "scene/room_keys.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/scene/node.h"
#include "platform/ui/event_system.h"
#include "scene/room_panel.h"

namespace atelier {
namespace {

bool Is(const std::string& key, const char* name) {
  const std::string want(name);
  return key.size() == want.size() && std::equal(key.begin(), key.end(), want.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

void RoomKeys::Update(float) {
  platform::EventSystem& events = platform::EventSystem::Get();
  if (events.selected() == nullptr && node()->activeInHierarchy()) events.SetSelected(node());
}

void RoomKeys::OnKeyDown(const platform::KeyDown& event) {
  RoomPanel* panel = RoomPanel::_instance;
  if (panel == nullptr) return;
  const std::string& key = event.key;
  if (event.ctrl) {
    if (Is(key, "Z")) {
      event.shift ? panel->Redo() : panel->Undo();
    } else if (Is(key, "Y")) {
      panel->Redo();
    } else if (Is(key, "D")) {
      panel->DuplicateSelected();
    }
    return;
  }
  const float step = event.shift ? RoomPanel::kNudgeStepShift : RoomPanel::kNudgeStep;
  if (Is(key, "Left")) {
    panel->NudgeSelected({-step, 0});
  } else if (Is(key, "Right")) {
    panel->NudgeSelected({step, 0});
  } else if (Is(key, "Up")) {
    panel->NudgeSelected({0, step});
  } else if (Is(key, "Down")) {
    panel->NudgeSelected({0, -step});
  } else if (Is(key, "Delete")) {
    panel->DeleteSelected();
  } else if (Is(key, "PageUp")) {
    panel->StackSelected(StackStep::Forward);
  } else if (Is(key, "PageDown")) {
    panel->StackSelected(StackStep::Back);
  } else if (Is(key, "Escape")) {
    panel->DeselectAll();
  }
}

}  // namespace atelier

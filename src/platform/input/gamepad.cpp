/*
 * One table ties each pad button to its name and its key, and the three lookups scan it from the
 * top. Supporting another button therefore takes one more row, with no change to the functions.
 */
#include "platform/input/gamepad.h"

namespace platform {
namespace {

struct PadButtonInfo {
  PadButton button;
  std::string_view name;
  // Empty for a button that has a name but stands for no key.
  std::optional<KeyDown> key;
};

// The KeyDown fields are key, ctrl, shift, so LeftShoulder's {Tab, false, true} is Shift+Tab. A
// and Start share Return, and B and Back share Escape, so a key does not identify one button.
const PadButtonInfo kPadButtons[] = {
    {PadButton::A, "A", KeyDown{Key::Return}},
    {PadButton::B, "B", KeyDown{Key::Escape}},
    {PadButton::X, "X", std::nullopt},
    {PadButton::Y, "Y", std::nullopt},
    {PadButton::Back, "Back", KeyDown{Key::Escape}},
    {PadButton::Start, "Start", KeyDown{Key::Return}},
    {PadButton::LeftShoulder, "LeftShoulder", KeyDown{Key::Tab, false, true}},
    {PadButton::RightShoulder, "RightShoulder", KeyDown{Key::Tab}},
    {PadButton::DpadUp, "DpadUp", KeyDown{Key::Up}},
    {PadButton::DpadDown, "DpadDown", KeyDown{Key::Down}},
    {PadButton::DpadLeft, "DpadLeft", KeyDown{Key::Left}},
    {PadButton::DpadRight, "DpadRight", KeyDown{Key::Right}},
};

char LowerPadLetter(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SamePadButtonName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerPadLetter(a[i]) != LowerPadLetter(b[i])) return false;
  }
  return true;
}

}  // namespace

// The result is nullopt both for a row without a key and for a button that has no row.
std::optional<KeyDown> KeyForPadButton(PadButton button) {
  for (const PadButtonInfo& info : kPadButtons) {
    if (info.button == button) return info.key;
  }
  return std::nullopt;
}

std::string_view PadButtonName(PadButton button) {
  for (const PadButtonInfo& info : kPadButtons) {
    if (info.button == button) return info.name;
  }
  return "";
}

std::optional<PadButton> PadButtonFromName(std::string_view name) {
  for (const PadButtonInfo& info : kPadButtons) {
    if (SamePadButtonName(info.name, name)) return info.button;
  }
  return std::nullopt;
}

}  // namespace platform

/*
 * Typed, pasted and erased text all end in Set, which cuts it to the limit, updates the display
 * and then notifies listeners. Input first passes through Clean and Append, while an IME
 * composition is kept apart and only joined to the text for display. Focus goes through the event
 * system: activating selects the node, and OnSelect and OnDeselect switch the focused state that
 * the key and text handlers check. Path changes wait for a later Refresh, at the latest the next
 * Update.
 */
#include "platform/ui/input_field.h"

#include <cmath>

#include "platform/input/edit_chord.h"
#include "platform/input/text_input.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/text/utf8.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

constexpr float kBlinkPeriod = 1.0f;  // Caret on for the first half, off for the second.

// Characters are turned into a byte count first, so a multi-byte character is never split: a limit
// of 2 on "éab" keeps three bytes.
std::string CutToCharacters(std::string text, int limit) {
  if (limit > 0) text.resize(utf8::BytesForCharacters(text, static_cast<std::size_t>(limit)));
  return text;
}

}  // namespace

void InputField::SetText(std::string text) {
  Set(std::move(text), true);
}
void InputField::SetTextWithoutNotify(std::string text) {
  Set(std::move(text), false);
}

// Unchanged text is redisplayed but not announced. On a change the display is updated before the
// signal, so listeners find the field already consistent.
void InputField::Set(std::string text, bool notify) {
  text = CutToCharacters(std::move(text), characterLimit_);
  if (text == text_) {
    Refresh();
    return;
  }
  text_ = std::move(text);
  Refresh();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  // Passes the current text through Set again, so listeners hear about it only if the new limit
  // shortens it.
  Set(text_, true);
}

void InputField::SetTextComponentPath(std::string path) {
  textRef_.SetPath(std::move(path));
  refreshPending_ = true;
}
void InputField::SetPlaceholderPath(std::string path) {
  placeholderRef_.SetPath(std::move(path));
  refreshPending_ = true;
}
void InputField::SetTextComponent(Text* text) {
  textRef_.SetNode(text ? text->node() : nullptr);
  Refresh();
}
void InputField::SetPlaceholder(Text* text) {
  placeholderRef_.SetNode(text ? text->node() : nullptr);
  Refresh();
}

Text* InputField::textComponent() {
  Node* holder = textRef_.Get(node());
  return holder ? holder->GetComponent<Text>() : nullptr;
}

Text* InputField::placeholder() {
  Node* holder = placeholderRef_.Get(node());
  return holder ? holder->GetComponent<Text>() : nullptr;
}

void InputField::Refresh() {
  refreshPending_ = false;
  if (Text* shown = textComponent()) {
    shown->SetText(text_ + composition_);
    // The caret shows in the first half of each period: at a blink time of 1.25 the remainder is
    // 0.25, so it is on.
    shown->SetCaretVisible(focused_ && std::fmod(blinkTime_, kBlinkPeriod) < kBlinkPeriod / 2);
  }
  if (Text* hint = placeholder()) {
    const bool show = text_.empty() && composition_.empty();
    if (hint->enabled() != show) {
      hint->SetEnabled(show);
      Scene::Get().MarkDirty();
    }
  }
}

void InputField::ActivateInputField() {
  if (!IsInteractable() || !node()) return;
  EventSystem::Get().SetSelected(node());
}

void InputField::DeactivateInputField() {
  // If the selection has already moved elsewhere it must not be cleared, so the edit is ended
  // directly instead.
  if (focused_ && EventSystem::Get().selected() == node()) {
    EventSystem::Get().SetSelected(nullptr);
  } else if (focused_) {
    OnDeselect();
  }
}

void InputField::OnPointerDown(PointerEventData& event) {
  Selectable::OnPointerDown(event);
  if (!IsInteractable()) return;
  event.used = true;
  ActivateInputField();
}

void InputField::OnPointerClick(PointerEventData& event) {
  // The press already took the focus; the click only needs to be consumed.
  if (IsInteractable()) event.used = true;
}

void InputField::OnSelect() {
  if (focused_) return;
  focused_ = true;
  // Restarting the blink makes the caret visible at once; Append and Backspace do the same.
  blinkTime_ = 0;
  TextInputHost::Start(node() ? node()->worldRect() : Rect{});
  Refresh();
}

void InputField::OnDeselect() {
  if (!focused_) return;
  // Cleared before the signal below, so a listener that deactivates the field again stops at the
  // check above and onEndEdit fires once per edit. An unfinished composition is dropped, not
  // committed.
  focused_ = false;
  composition_.clear();
  TextInputHost::Stop();
  Refresh();
  onEndEdit.Invoke(text_);
}

std::string InputField::Clean(std::string_view typed) const {
  // Keyboard and IME text may hold control characters or broken bytes; neither belongs in a
  // text the game saves.
  std::string clean;
  clean.reserve(typed.size());
  std::size_t pos = 0;
  while (pos < typed.size()) {
    const std::size_t start = pos;
    const char32_t c = utf8::DecodeNext(typed, pos);
    // The decoder reports broken bytes as the replacement character. One that was really typed has
    // exactly these three bytes and is kept.
    if (c == utf8::kReplacement && typed.substr(start, pos - start) != "\xEF\xBF\xBD") continue;
    if (c == U'\n' || c == U'\r') {
      // A carriage return is dropped in every mode, so "\r\n" gives one line break in
      // MultiLineNewline and none in the others.
      if (lineType_ == LineType::MultiLineNewline && c == U'\n') clean.push_back('\n');
      continue;
    }
    if (c < 0x20 || c == 0x7F) continue;
    clean.append(typed.substr(start, pos - start));
  }
  return clean;
}

void InputField::Append(std::string_view typed) {
  std::string clean = Clean(typed);
  if (characterLimit_ > 0) {
    const std::size_t used = utf8::CharacterCount(text_);
    const std::size_t limit = static_cast<std::size_t>(characterLimit_);
    // Compared before subtracting because the counts are unsigned. With a limit of 10 and 8
    // characters used, five typed ones are cut to two.
    const std::size_t room = used >= limit ? 0 : limit - used;
    clean.resize(utf8::BytesForCharacters(clean, room));
  }
  if (clean.empty()) return;
  blinkTime_ = 0;
  Set(text_ + clean, true);
}

void InputField::OnTextInput(const TextInput& event) {
  if (!focused_ || !IsInteractable()) return;
  composition_.clear();
  Append(event.utf8);
}

void InputField::OnTextEditing(const TextEditing& event) {
  if (!focused_ || !IsInteractable()) return;
  // The composition is cleaned but not cut to the limit; that happens when it is committed through
  // Append.
  composition_ = Clean(event.utf8);
  Refresh();
}

namespace {

std::function<std::string()>& PasteSource() {
  // One source shared by all fields, created on first use.
  static std::function<std::string()> source;
  return source;
}

}  // namespace

void InputField::SetPasteSource(std::function<std::string()> source) {
  PasteSource() = std::move(source);
}

KeyUse InputField::OnKeyDown(const KeyDown& event) {
  if (!focused_ || !IsInteractable()) return KeyUse::Ignored;
  if (EditChordOf(event) == EditChord::Paste) {
    // Pasting waits while the IME is composing, yet the chord still counts as used, even with no
    // source installed.
    if (PasteSource() && composition_.empty()) Append(PasteSource()());
    return KeyUse::Used;
  }
  // While the player types, every key but Tab is the field's (Space is a blank, not a press);
  // Tab moves on to the next widget.
  if (event.key == Key::Tab) return KeyUse::Ignored;
  if (event.key == Key::Backspace) {
    if (!composition_.empty()) return KeyUse::Used;  // The IME edits its own composition.
    std::string shorter = text_;
    if (utf8::EraseLastCharacter(shorter)) {
      blinkTime_ = 0;
      Set(std::move(shorter), true);
    }
  } else if (event.key == Key::Return || event.key == Key::KeypadEnter) {
    // ctrl+Return ends the edit even in MultiLineNewline. MultiLineSubmit ends it on a plain
    // Return, just like SingleLine.
    if (lineType_ == LineType::MultiLineNewline && !event.ctrl) {
      Append("\n");
    } else {
      DeactivateInputField();
    }
  } else if (event.key == Key::Escape) {
    DeactivateInputField();
  }
  return KeyUse::Used;
}

void InputField::Update(float deltaTime) {
  if (refreshPending_) Refresh();
  if (!focused_) return;
  const bool wasOn = std::fmod(blinkTime_, kBlinkPeriod) < kBlinkPeriod / 2;
  blinkTime_ += deltaTime;
  const bool isOn = std::fmod(blinkTime_, kBlinkPeriod) < kBlinkPeriod / 2;
  // The Text is touched only when the caret changes phase, not every frame.
  if (wasOn != isOn) {
    if (Text* shown = textComponent()) shown->SetCaretVisible(isOn);
  }
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

// The copy starts unfocused, with no composition and none of this field's onValueChanged or
// onEndEdit listeners. Its paths are resolved from its own node, and its first Update fills the
// display.
std::unique_ptr<Component> InputField::Clone() const {
  auto copy = std::make_unique<InputField>();
  CopySelectableTo(*copy);
  copy->text_ = text_;
  copy->characterLimit_ = characterLimit_;
  copy->lineType_ = lineType_;
  if (!textRef_.path().empty()) copy->textRef_.SetPath(textRef_.path());
  if (!placeholderRef_.path().empty()) copy->placeholderRef_.SetPath(placeholderRef_.path());
  return copy;
}

}  // namespace platform

// A one- or multi-line text entry (speech bubbles, names). A press selects it: it takes the
// keyboard focus of the event system, starts the platform text input (IME) near its rect and
// shows a blinking caret after the text. Committed text (TextInput events) is appended, up to
// characterLimit characters (not bytes); Backspace removes the last whole character; Return
// ends a single-line edit or starts a new line in MultiLineNewline. Losing the focus (a press
// elsewhere, Return, Escape) ends the edit: onEndEdit gets the final text.
//
// ctrl+V while focused appends the text of the paste source (the system clipboard, which the
// engine installs), cleaned and cut like typed text.
//
// The text shows in textComponent (a Text on a node path relative to this node); while the text
// is empty the placeholder (another Text) shows instead. An IME composition in progress shows
// after the text without being part of it.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/pointer_events.h"
#include "platform/ui/selectable.h"
#include "platform/ui/signal.h"
#include "platform/ui/widget_paths.h"

namespace platform {

class Text;

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IKeyboardHandler {
 public:
  enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(std::string text);  // Cut to the character limit; notifies on change.
  void SetTextWithoutNotify(std::string text);

  // 0 = no limit. Counted in characters.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  LineType lineType() const { return lineType_; }
  void SetLineType(LineType type) { lineType_ = type; }

  void SetTextComponentPath(std::string path);
  void SetPlaceholderPath(std::string path);
  void SetTextComponent(Text* text);
  void SetPlaceholder(Text* text);
  Text* textComponent();
  Text* placeholder();

  // Where ctrl+V takes its text from, for every field; none (no pasting) while empty.
  static void SetPasteSource(std::function<std::string()> source);

  bool isFocused() const { return focused_; }
  // Takes or gives up the keyboard focus (as a press on the field / elsewhere would).
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerClick(PointerEventData& event) override;
  void OnSelect() override;
  void OnDeselect() override;
  KeyUse OnKeyDown(const KeyDown& event) override;
  void OnTextInput(const TextInput& event) override;
  void OnTextEditing(const TextEditing& event) override;
  std::unique_ptr<Component> Clone() const override;

 protected:
  void Update(float deltaTime) override;
  void OnDisable() override;

 private:
  void Set(std::string text, bool notify);
  void Append(std::string_view typed);
  std::string Clean(std::string_view typed) const;
  void Refresh();

  std::string text_;
  std::string composition_;
  int characterLimit_ = 0;
  LineType lineType_ = LineType::SingleLine;
  NodeRef textRef_;
  NodeRef placeholderRef_;
  bool focused_ = false;
  bool refreshPending_ = true;
  float blinkTime_ = 0;
};

}  // namespace platform

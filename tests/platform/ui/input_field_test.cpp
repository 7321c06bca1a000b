/*
 * Drives an InputField through simulated taps, keys and typed text, and checks its stored text,
 * the two child Text components and the events it raises. SetUp builds the field and hooks both
 * events to lists. A test then usually calls Focus() before typing, because unfocused input is
 * discarded. The field's own text and the text on display are checked separately, since an IME
 * composition appears in the second but not in the first.
 */
#include "platform/ui/input_field.h"

#include <string>
#include <vector>

#include "platform/input/text_input.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_fixture.h"

namespace platform {
namespace {

// A field at 100..500 x 100..160 with "Text" and "Placeholder" children, and a button-less
// background elsewhere to tap on.
class InputFieldTest : public testsupport::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    AddNode("Background", {0, 0, 1280, 720})->AddComponent<Image>();
    node = AddNode("InputField", {100, 100, 400, 60});
    node->AddComponent<Image>();
    shown = AddNode("Text", {0, 0, 400, 60}, node)->AddComponent<Text>();
    hint = AddNode("Placeholder", {0, 0, 400, 60}, node)->AddComponent<Text>();
    hint->SetText("Say something...");
    field = node->AddComponent<InputField>();
    field->SetTextComponentPath("Text");
    field->SetPlaceholderPath("Placeholder");
    // Each event's argument is recorded in order, so a test can check how often the field reported
    // as well as what it reported.
    field->onValueChanged.AddListener([this](const std::string& t) { values.push_back(t); });
    field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
    Frame();
  }
  // (300, 130) is the centre of the 100..500 x 100..160 field.
  void Focus() { Tap({300, 130}); }

  Node* node = nullptr;
  Text* shown = nullptr;
  Text* hint = nullptr;
  InputField* field = nullptr;
  std::vector<std::string> values;
  std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypingNeedsTheFocusAndShowsInTheTextComponent) {
  Type("ignored");
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(hint->enabled());

  Focus();
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(TextInputHost::IsActive());
  Type("Hi ");
  Type("你好");
  EXPECT_EQ(field->text(), "Hi 你好");
  EXPECT_EQ(shown->text(), "Hi 你好");
  EXPECT_FALSE(hint->enabled()) << "the placeholder hides once there is text";
  // Each piece of typing raises one change event, which carries the whole text so far and not just
  // the new piece.
  EXPECT_EQ(values, (std::vector<std::string>{"Hi ", "Hi 你好"}));
}

TEST_F(InputFieldTest, BackspaceRemovesWholeMultiByteCharacters) {
  Focus();
  // In UTF-8 these characters take 1, 3 and 4 bytes, so removing single bytes would leave a broken
  // sequence.
  Type("a好😀");
  Key("Backspace");
  EXPECT_EQ(field->text(), "a好");
  Key("Backspace");
  EXPECT_EQ(field->text(), "a");
  Key("Backspace");
  Key("Backspace");  // On an empty field: nothing, and no change event.
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(hint->enabled());
  // One change for the typing and three for the removals; the fourth Backspace adds none.
  EXPECT_EQ(values.size(), 4u);
}

TEST_F(InputFieldTest, CharacterLimitCountsCharactersNotBytes) {
  field->SetCharacterLimit(4);
  Focus();
  Type("你好");    // 6 bytes, 2 characters.
  Type("世界啊");  // Only two more fit.
  EXPECT_EQ(field->text(), "你好世界");
  Type("x");
  EXPECT_EQ(field->text(), "你好世界");
  // The limit also cuts text set from code: seven characters become four.
  field->SetText("abcdefg");
  EXPECT_EQ(field->text(), "abcd");
}

TEST_F(InputFieldTest, ControlCharactersAndBrokenBytesAreDropped) {
  Focus();
  // The literal is split because a hex escape takes in every hex digit after it: "\x01b" would be
  // one character instead of a control byte and a "b".
  Type(
      std::string("a\x01"
                  "b\n\xFF"
                  "c"));
  EXPECT_EQ(field->text(), "abc");
}

// ctrl+V appends the paste source's text like typed text (cleaned, within the limit), only while
// the field has the focus; without a source it does nothing.
TEST_F(InputFieldTest, CtrlVPastesThePasteSourcesText) {
  const KeyDown paste{platform::Key::V, true, false};
  Send(paste);
  EXPECT_EQ(field->text(), "");
  Focus();
  Send(paste);
  EXPECT_EQ(field->text(), "") << "no source installed";
  InputField::SetPasteSource([] { return std::string("#3380cc\n"); });
  // The cleaned paste has 7 characters, so a limit of 9 leaves room for only two more the second
  // time.
  field->SetCharacterLimit(9);
  Send(paste);
  EXPECT_EQ(field->text(), "#3380cc");
  Send(paste);
  EXPECT_EQ(field->text(), "#3380cc#3") << "cut at the limit";
  field->DeactivateInputField();
  field->SetText("");
  Send(paste);
  EXPECT_EQ(field->text(), "") << "not focused";
  // The paste source is static and outlives this field, so it is removed to keep it out of later
  // tests.
  InputField::SetPasteSource(nullptr);
}

TEST_F(InputFieldTest, ReturnOrATapElsewhereEndsTheEdit) {
  Focus();
  Type("one");
  Key("Return");
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(TextInputHost::IsActive());
  EXPECT_EQ(ended, (std::vector<std::string>{"one"}));

  // Focusing again keeps the old text and typing goes on at its end, so the second end event
  // reports "one two".
  Focus();
  Type(" two");
  Tap({900, 600});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"one", "one two"}));
}

TEST_F(InputFieldTest, MultiLineReturnStartsANewLine) {
  field->SetLineType(InputField::LineType::MultiLineNewline);
  Focus();
  Type("one");
  Key("Return");
  Type("two");
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(field->text(), "one\ntwo");
}

TEST_F(InputFieldTest, CompositionShowsWithoutBecomingText) {
  Focus();
  Type("a");
  Send(TextEditing{"ni", 2});
  EXPECT_EQ(field->text(), "a");
  EXPECT_EQ(shown->text(), "ani");
  Key("Backspace");  // The IME owns the composition.
  EXPECT_EQ(field->text(), "a");
  // Committed text replaces the pending composition, so "ni" disappears from the display.
  Type("你");
  EXPECT_EQ(shown->text(), "a你");
}

TEST_F(InputFieldTest, CaretBlinksOnlyWhileFocused) {
  EXPECT_FALSE(shown->caretVisible());
  Focus();
  EXPECT_TRUE(shown->caretVisible());
  Frames(40);  // Past half a second.
  EXPECT_FALSE(shown->caretVisible());
  Frames(30);
  EXPECT_TRUE(shown->caretVisible());
  Key("Escape");
  EXPECT_FALSE(shown->caretVisible());
}

TEST_F(InputFieldTest, NotInteractableTakesNoFocus) {
  // The tap still lands on the field, but it must not start an edit, so the typed "x" goes
  // nowhere.
  field->SetInteractable(false);
  Focus();
  Type("x");
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(field->text(), "");
}

}  // namespace
}  // namespace platform

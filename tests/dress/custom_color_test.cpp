#include "dress/custom_color.h"

#include <gtest/gtest.h>

#include "character_fixture.h"
#include "dress/hair_color.h"
#include "platform/app/clipboard.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/log_capture.h"

namespace atelier::testing {
namespace {

class CustomColorTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    preview_ = LoaderManager::Instance().Instantiate("Prefabs/Role/ColorPanelPreview");
    ASSERT_NE(preview_, nullptr);
    platform::Scene::Get().root()->AddChild(preview_);
    picker_ = CustomColor::instance;
    ASSERT_NE(picker_, nullptr);
    BuildCells();
  }
  void TearDown() override {
    preview_.reset();
    CharacterTest::TearDown();
  }
  std::vector<std::string> Values() const {
    return {picker_->valueR->text(), picker_->valueG->text(), picker_->valueB->text()};
  }
  std::vector<float> Sliders() const {
    return {picker_->colorR->value(), picker_->colorG->value(), picker_->colorB->value()};
  }
  void Click(const char* path) {
    platform::Node* node = picker_->node()->Find(path);
    ASSERT_NE(node, nullptr) << path;
    ASSERT_TRUE(node->GetComponent<platform::Button>()->Click()) << path;
  }

  platform::NodePtr preview_;
  CustomColor* picker_ = nullptr;
};

TEST_F(CustomColorTest, OpensAtTheCurrentHairColour) {
  Wear({40213, 40315});
  role_->SetHairColorID("FF0000");
  picker_->Open();
  EXPECT_TRUE(picker_->isOpen());
  EXPECT_EQ(Sliders(), (std::vector<float>{1, 0, 0}));
  EXPECT_EQ(Values(), (std::vector<std::string>{"255", "0", "0"}));
  EXPECT_EQ(role_->HairColorID(), "FF0000");

  // Every two-digit value shows as itself.
  role_->SetHairColorID("3380CC");
  picker_->Open();
  EXPECT_EQ(Values(), (std::vector<std::string>{"51", "128", "204"}));
  // The open animation brings the picker in.
  RunSeconds(0.55);
  EXPECT_NEAR(picker_->bg->anchoredPosition().x, -930, 0.01);
  EXPECT_NEAR(picker_->canvasGroup->alpha(), 1, 1e-4);
}

TEST_F(CustomColorTest, SlidersRecolourTheWornHairButNotItsHighlights) {
  Wear({40213, 40315});
  role_->SetHairColorID("FFFFFF");
  picker_->Open();
  picker_->colorG->SetValue(0.0f);
  picker_->colorB->SetValue(0.5f);
  EXPECT_EQ(Values(), (std::vector<std::string>{"255", "0", "128"}));
  EXPECT_EQ(role_->HairColorID(), "FF0080");
  const platform::Color want{1, 0, 128 / 255.0f, 1};
  ExpectColour(role_->frontHairImage()->color(), want);
  ExpectColour(role_->backHairImage()->color(), want);
  ExpectColour(OverlayOf(LayerOf(40213))->color(), platform::Color::White());
  ExpectColour(picker_->fronthair->color(), {1, 0, 0.5f, 1});
  ExpectColour(picker_->backhair->color(), {1, 0, 0.5f, 1});
  ExpectColour(picker_->fronthairLight->color(), platform::Color::White());
  ExpectColour(picker_->backhairLight->color(), platform::Color::White());
}

TEST_F(CustomColorTest, PreviewShowsTheWornHairAndHidesWhatIsNotWorn) {
  Wear({2003});
  picker_->Open();
  EXPECT_TRUE(picker_->fronthair->node()->activeSelf());
  EXPECT_NE(SpriteName(picker_->fronthair).find("2003"), std::string::npos);
  EXPECT_NE(SpriteName(picker_->fronthairLight).find("2003light"), std::string::npos);
  EXPECT_TRUE(picker_->fronthairLight->enabled());
  EXPECT_FALSE(picker_->backhair->node()->activeSelf()) << "no back hair worn";
  // Without hair the sliders still set the colour, which applies once hair is worn.
  picker_->colorR->SetValue(0.2f);
  EXPECT_EQ(role_->HairColorID(), "33FFFF");
  Wear({3004});
  ExpectColour(role_->backHairImage()->color(), {0.2f, 1, 1, 1});
}

TEST_F(CustomColorTest, WithoutAUsableColourThePickerStartsWhiteAndWritesNothing) {
  Wear({40213});
  for (const char* current : {"", "not-a-colour"}) {
    SCOPED_TRACE(current);
    testsupport::LogCapture log;
    role_->SetHairColorID(current);
    picker_->Open();
    EXPECT_EQ(Sliders(), (std::vector<float>{1, 1, 1}));
    EXPECT_EQ(Values(), (std::vector<std::string>{"255", "255", "255"}));
    EXPECT_EQ(role_->HairColorID(), "") << "not black, not white: still no colour";
    ExpectColour(role_->frontHairImage()->color(), platform::Color::White());
    // Confirming without touching a slider keeps it that way.
    Click("BG/Yes");
    EXPECT_EQ(role_->HairColorID(), "");
    EXPECT_FALSE(picker_->isOpen());
  }
  picker_->Open();
  picker_->colorB->SetValue(0.0f);
  EXPECT_EQ(role_->HairColorID(), "FFFF00");
}

TEST_F(CustomColorTest, LeavingByNoKeepsTheNewColourAndResetsThePicker) {
  Wear({40213});
  role_->SetHairColorID("5A3A2A");
  picker_->Open();
  RunSeconds(0.2);
  picker_->colorR->SetValue(1.0f);
  const std::string chosen = role_->HairColorID();
  EXPECT_EQ(chosen, "FF3A2A");
  Click("BG/No");
  EXPECT_EQ(role_->HairColorID(), chosen);
  EXPECT_FALSE(picker_->isOpen());
  EXPECT_FALSE(picker_->canvasGroup->blocksRaycasts());
  EXPECT_EQ(picker_->canvasGroup->alpha(), 0.0f);
  EXPECT_EQ(picker_->bg->anchoredPosition().x, -500);
  RunSeconds(0.5);
  EXPECT_EQ(picker_->bg->anchoredPosition().x, -500) << "the open animation does not go on after closing";

  // Confirm writes the picker's colour and closes as well.
  picker_->Open();
  picker_->colorG->SetValue(1.0f);
  Click("BG/Yes");
  EXPECT_EQ(role_->HairColorID(), "FFFF2A");
  EXPECT_FALSE(picker_->isOpen());
}

// A colour typed in the hex field moves the sliders and recolours the hair; a bad text shows the
// error and changes nothing, and the next good one or a slider hides the error again.
TEST_F(CustomColorTest, TheHexFieldTakesAColourAndRefusesOtherText) {
  Wear({40213, 40315});
  role_->SetHairColorID("FF0000");
  picker_->Open();
  ASSERT_NE(picker_->hexField, nullptr);
  ASSERT_NE(picker_->hexError, nullptr);
  EXPECT_EQ(picker_->hexField->text(), "#FF0000");
  EXPECT_FALSE(picker_->hexError->node()->activeSelf());

  picker_->hexField->onEndEdit.Invoke("#3380cc");
  EXPECT_EQ(role_->HairColorID(), "3380CC");
  EXPECT_EQ(Values(), (std::vector<std::string>{"51", "128", "204"}));
  EXPECT_EQ(picker_->hexField->text(), "#3380CC");

  for (const char* bad : {"3380c", "blue", "#GG0000", ""}) {
    picker_->hexField->onEndEdit.Invoke(bad);
    EXPECT_TRUE(picker_->hexError->node()->activeSelf()) << bad;
    EXPECT_EQ(role_->HairColorID(), "3380CC") << bad;
    EXPECT_EQ(Values(), (std::vector<std::string>{"51", "128", "204"})) << bad;
  }
  picker_->colorR->SetValue(1.0f);
  EXPECT_FALSE(picker_->hexError->node()->activeSelf());
  EXPECT_EQ(picker_->hexField->text(), "#FF80CC");
}

// The second mode shows hue, saturation and value instead of red, green and blue; both always hold
// the one colour, and moving either recolours the hair. A grey keeps the hue the player chose.
TEST_F(CustomColorTest, HueSaturationValueSlidersAreASecondModeOfTheSameColour) {
  Wear({40213, 40315});
  role_->SetHairColorID("FF0000");
  picker_->Open();
  ASSERT_NE(picker_->colorH, nullptr);
  EXPECT_EQ(picker_->sliderMode(), ColourSliders::Rgb);
  EXPECT_TRUE(picker_->colorR->node()->activeSelf());
  EXPECT_FALSE(picker_->colorH->node()->activeSelf());
  Click("BG/Mode/HSV");
  EXPECT_EQ(picker_->sliderMode(), ColourSliders::Hsv);
  EXPECT_FALSE(picker_->colorR->node()->activeSelf());
  EXPECT_TRUE(picker_->colorH->node()->activeSelf());
  EXPECT_TRUE(picker_->node()->Find("BG/Mode/HSV/Select")->activeSelf());
  EXPECT_FALSE(picker_->node()->Find("BG/Mode/RGB/Select")->activeSelf());
  EXPECT_EQ(role_->HairColorID(), "FF0000") << "switching mode changes no colour";
  auto hsvValues = [this] {
    return std::vector<std::string>{picker_->valueH->text(), picker_->valueS->text(),
                                    picker_->valueV->text()};
  };
  EXPECT_EQ(hsvValues(), (std::vector<std::string>{"0\xC2\xB0", "100%", "100%"}));

  picker_->colorH->SetValue(2 / 6.0f);  // green
  EXPECT_EQ(role_->HairColorID(), "00FF00");
  EXPECT_EQ(Values(), (std::vector<std::string>{"0", "255", "0"}));
  EXPECT_EQ(picker_->hexField->text(), "#00FF00");
  picker_->colorV->SetValue(0.5f);
  EXPECT_EQ(role_->HairColorID(), "008000");
  ExpectColour(role_->frontHairImage()->color(), {0, 128 / 255.0f, 0, 1});
  // Taking the colour out with the saturation slider leaves the hue where it was.
  picker_->colorS->SetValue(0.0f);
  EXPECT_EQ(role_->HairColorID(), "808080");
  EXPECT_NEAR(picker_->colorH->value(), 2 / 6.0f, 1e-5f);
  picker_->colorS->SetValue(1.0f);
  EXPECT_EQ(role_->HairColorID(), "008000");

  // The red, green and blue sliders move the second mode's along, and a typed colour both.
  Click("BG/Mode/RGB");
  picker_->colorB->SetValue(1.0f);
  EXPECT_EQ(role_->HairColorID(), "0080FF");
  EXPECT_EQ(hsvValues(), (std::vector<std::string>{"210\xC2\xB0", "100%", "100%"}));
  picker_->hexField->onEndEdit.Invoke("#336699");
  EXPECT_EQ(hsvValues(), (std::vector<std::string>{"210\xC2\xB0", "67%", "60%"}));
}

// ctrl+C puts the colour on the clipboard as six digits; ctrl+V takes a colour from it like the
// hex field does, and a text that is no colour shows the field's error and changes nothing.
TEST_F(CustomColorTest, CopiesAndPastesTheColourAsText) {
  Wear({40213, 40315});
  role_->SetHairColorID("");
  platform::Clipboard::Set("unchanged");
  EXPECT_FALSE(picker_->CopyColour()) << "no colour yet";
  EXPECT_EQ(platform::Clipboard::Get(), "unchanged");

  role_->SetHairColorID("3380cc");
  ASSERT_TRUE(picker_->CopyColour()) << "the character's colour while the picker is closed";
  EXPECT_EQ(platform::Clipboard::Get(), "3380CC");
  picker_->Open();
  picker_->colorR->SetValue(1.0f);
  ASSERT_TRUE(picker_->CopyColour());
  EXPECT_EQ(platform::Clipboard::Get(), "FF80CC");
  picker_->Close();

  // A paste opens the picker to show what it did.
  for (const char* good : {"112233", "#a0b0c0", "  445566 "}) {
    SCOPED_TRACE(good);
    picker_->Close();
    platform::Clipboard::Set(good);
    EXPECT_TRUE(picker_->PasteColour());
    EXPECT_TRUE(picker_->isOpen());
    EXPECT_EQ(role_->HairColorID(), *ReadTypedColour(good));
    EXPECT_FALSE(picker_->hexError->node()->activeSelf());
  }
  for (const char* bad : {"", "12345", "hair: brown", "#1122334"}) {
    SCOPED_TRACE(bad);
    platform::Clipboard::Set(bad);
    EXPECT_FALSE(picker_->PasteColour());
    EXPECT_EQ(role_->HairColorID(), "445566");
    EXPECT_TRUE(picker_->hexError->node()->activeSelf());
  }
}

}  // namespace
}  // namespace atelier::testing

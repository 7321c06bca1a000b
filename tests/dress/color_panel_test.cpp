/*
 * Checks the column of hair colour swatches and how it works with the colour picker and the worn
 * hair. One preview layout supplies both the panel and the picker, which the fixture reaches
 * through their static instances. Tests show the panel, click buttons in its grid and read the
 * result from the character, the picker or the recorded events. The first grid child is the Draw
 * button, so the swatch of preset n, counted from 0, is child n + 1.
 */
#include "dress/color_panel.h"

#include <gtest/gtest.h>

#include "character_fixture.h"
#include "core/loader_manager.h"
#include "data/common_data.h"
#include "dress/custom_color.h"
#include "dress/hair_color.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"

namespace atelier::testing {
namespace {

class ColorPanelTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    preview_ = LoaderManager::Instance().Instantiate("Prefabs/Role/ColorPanelPreview");
    ASSERT_NE(preview_, nullptr);
    // The scene gets a copy of the pointer, so the fixture shares ownership of the preview and has
    // to let go of it too.
    platform::Scene::Get().root()->AddChild(preview_);
    panel_ = ColorPanel::instance;
    picker_ = CustomColor::instance;
    ASSERT_NE(panel_, nullptr);
    ASSERT_NE(picker_, nullptr);
  }
  // The dress panel shows the swatches while a hair column is open.
  void ShowPanel() { panel_->Show(true); }
  void TearDown() override {
    // Released before the base class resets the engine and the dress state, so the panel does not
    // outlive them through this pointer.
    preview_.reset();
    CharacterTest::TearDown();
  }
  platform::Button* ButtonAt(const char* path) {
    platform::Node* node = panel_->node()->Find(path);
    return node ? node->GetComponent<platform::Button>() : nullptr;
  }

  platform::NodePtr preview_;
  ColorPanel* panel_ = nullptr;
  CustomColor* picker_ = nullptr;
};

TEST_F(ColorPanelTest, OneSwatchPerHairPresetInTableOrder) {
  std::vector<std::string> presets;
  for (const auto& [id, row] : CommonData::Instance().BodyColor) {
    // Only rows of type 0 are hair presets; the table also serves other types, which get no
    // swatch.
    if (row.type == 0) presets.push_back(row.colorLabel);
  }
  ASSERT_FALSE(presets.empty());
  EXPECT_EQ(panel_->swatchCount(), static_cast<int>(presets.size()));
  platform::Node* grid = panel_->Grid;
  ASSERT_EQ(grid->childCount(), presets.size() + 1);
  EXPECT_EQ(grid->child(0)->name(), "Draw");
  for (std::size_t i = 0; i < presets.size(); ++i) {
    platform::Node* tint = grid->child(i + 1)->Find("color");
    ASSERT_NE(tint, nullptr);
    EXPECT_EQ(ColourDigits(tint->GetComponent<platform::Image>()->color()), presets[i]);
  }
}

TEST_F(ColorPanelTest, ASwatchRecoloursTheHairWithoutOpeningThePicker) {
  // Puts a front hair on the character directly, so there is an image whose tint can be compared.
  role_->CreateItem(2002);
  platform::Node* swatch = panel_->Grid->child(3);  // the third preset
  std::string third;
  int seen = 0;
  for (const auto& [id, row] : CommonData::Instance().BodyColor) {
    // The counter moves only on type 0 rows, because the type is tested first. It equals 3 just
    // once, at the preset shown by grid child 3.
    if (row.type == 0 && ++seen == 3) third = row.colorLabel;
  }
  EXPECT_FALSE(swatch->GetComponent<platform::Button>()->Click()) << "hidden swatches take no taps";
  ShowPanel();
  ASSERT_TRUE(swatch->GetComponent<platform::Button>()->Click());
  EXPECT_EQ(role_->HairColorID(), third);
  EXPECT_EQ(ColourDigits(role_->frontHairImage()->color()), third);
  EXPECT_FALSE(picker_->isOpen());
  // The whole event list is compared, so this also shows that the refused click on the hidden
  // swatch reported nothing.
  EXPECT_EQ(events_, (std::vector<std::string>{"ButtonClick Click=HairSelectButton"}));
}

TEST_F(ColorPanelTest, DrawOpensThenClosesThePicker) {
  platform::Button* draw = ButtonAt("Grid/Draw");
  ASSERT_NE(draw, nullptr);
  ShowPanel();
  ASSERT_TRUE(draw->Click());
  EXPECT_TRUE(picker_->isOpen());
  ASSERT_TRUE(draw->Click());
  EXPECT_FALSE(picker_->isOpen());
  EXPECT_EQ(events_, (std::vector<std::string>{"ButtonClick Click=HairPaletteButton"}))
      << "only opening is reported";
}

TEST_F(ColorPanelTest, ShowSlidesInAndHidingPutsItAwayAtOnce) {
  panel_->Show(true);
  EXPECT_EQ(panel_->canvasGroup->alpha(), 1.0f);
  EXPECT_TRUE(panel_->canvasGroup->interactable());
  RunSeconds(0.35);
  EXPECT_NEAR(panel_->node()->anchoredPosition().x, -331, 0.01);
  panel_->Show(false);
  EXPECT_EQ(panel_->canvasGroup->alpha(), 0.0f);
  EXPECT_FALSE(panel_->canvasGroup->blocksRaycasts());
  // Read without running a frame: hiding jumps back to the resting place and does not slide.
  EXPECT_EQ(panel_->node()->anchoredPosition().x, 79);
  // Hiding in the middle of the slide stops it.
  panel_->Show(true);
  RunSeconds(0.1);
  panel_->Show(false);
  // Together with the 0.1 s before hiding this makes 0.4 s, longer than the 0.35 s that was enough
  // to arrive at -331. A slide still running would therefore show up here.
  RunSeconds(0.3);
  EXPECT_EQ(panel_->node()->anchoredPosition().x, 79);
}

// Exactly the swatch of the hair colour now worn is marked, whichever way the colour came (a
// swatch, the picker, code); a colour of no swatch marks none; the case of the digits is no matter.
TEST_F(ColorPanelTest, TheSwatchOfTheWornColourIsMarked) {
  std::vector<std::string> presets;
  for (const auto& [id, row] : CommonData::Instance().BodyColor) {
    if (row.type == 0) presets.push_back(row.colorLabel);
  }
  ASSERT_GE(presets.size(), 3u);
  // Returns the preset indexes of all marked swatches, so a stray second mark fails the comparison
  // too. Draw is skipped and the index shifted by one: child 3 gives 2.
  auto marked = [this] {
    std::vector<int> at;
    for (std::size_t i = 1; i < panel_->Grid->childCount(); ++i) {
      platform::Node* mark = panel_->Grid->child(i)->Find("select");
      if (mark != nullptr && mark->activeSelf()) at.push_back(static_cast<int>(i) - 1);
    }
    return at;
  };
  ShowPanel();
  ASSERT_TRUE(panel_->Grid->child(3)->GetComponent<platform::Button>()->Click());
  // The marks are read after a frame has run, here and after each later colour change.
  RunFrames(1);
  EXPECT_EQ(marked(), (std::vector<int>{2}));
  EXPECT_EQ(panel_->markedLabel(), presets[2]);

  std::string lower = presets[0];
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  role_->SetHairColorID(lower);
  RunFrames(1);
  EXPECT_EQ(marked(), (std::vector<int>{0}));

  // Relies on no preset having this colour, so every mark must go.
  role_->SetHairColorID("010203");
  RunFrames(1);
  EXPECT_TRUE(marked().empty());
  EXPECT_EQ(panel_->markedLabel(), "");
  role_->SetHairColorID("");
  RunFrames(1);
  EXPECT_TRUE(marked().empty());
}

}  // namespace
}  // namespace atelier::testing

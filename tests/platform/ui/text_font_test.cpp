// The text widget with the real UI font (Latin and CJK glyphs from one file).
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/text/font.h"
#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/widget_fixture.h"

#ifndef ATELIER_FONT_FILE
#define ATELIER_FONT_FILE "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
#endif

namespace platform {
namespace {

class RealFontTest : public testsupport::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    if (!std::filesystem::exists(ATELIER_FONT_FILE)) GTEST_SKIP() << "no font at " << ATELIER_FONT_FILE;
    SetCurrentFont(OpenTtfFont(ATELIER_FONT_FILE));
    font = CurrentFont();
    ASSERT_TRUE(font);
  }
  IFont* font = nullptr;
};

TEST_F(RealFontTest, CjkWrapsBetweenCharactersAndLatinAtSpaces) {
  const float cjk = static_cast<float>(font->MeasureWidth("字", 30));
  ASSERT_GT(cjk, 0);
  const auto lines = BreakLines("一二三四五六七八", cjk * 3.5f, true, *font, 30);
  EXPECT_EQ(lines, (std::vector<std::string>{"一二三", "四五六", "七八"}));

  const float word = static_cast<float>(font->MeasureWidth("dress up", 30));
  const auto latin = BreakLines("dress up dolls", word + 1, true, *font, 30);
  EXPECT_EQ(latin, (std::vector<std::string>{"dress up", "dolls"}));
}

TEST_F(RealFontTest, DrawsVisibleGlyphsForMixedText) {
  Node* node = AddNode("Label", {100, 100, 400, 80});
  auto* text = node->AddComponent<Text>();
  text->SetFontSize(30);
  text->SetText("Start 开始");
  DrawList list = Draw();
  ASSERT_EQ(list.textures().size(), 1u);
  const auto& texture = *list.textures()[0];
  ASSERT_GT(texture.width(), 0);
  bool inked = false;
  for (std::size_t i = 3; i < texture.pixels().size() && !inked; i += 4) inked = texture.pixels()[i] > 0;
  EXPECT_TRUE(inked);
}

}  // namespace
}  // namespace platform

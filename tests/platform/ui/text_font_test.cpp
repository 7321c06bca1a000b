// The text widget with the real UI font (Latin and CJK glyphs from one file).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/text/font.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/ttf_font.h"
#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/widget_fixture.h"

#ifndef ATELIER_FONT_FILE
// Used only when the build does not define a font path itself.
#define ATELIER_FONT_FILE "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
#endif

namespace platform {
namespace {

// Replaces the fixture's font with one read from disk. On a machine without that file the tests
// are skipped, not failed.
class RealFontTest : public testsupport::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // The skip leaves SetUp at once and the test body does not run, so the null `font` is never
    // used.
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
  // The limit is derived from a measured glyph, so it holds whatever the font's metrics are. Room
  // for 3.5 characters gives three per line, and eight characters split into 3, 3 and 2.
  const auto lines = BreakLines("一二三四五六七八", cjk * 3.5f, true, *font, 30);
  EXPECT_EQ(lines, (std::vector<std::string>{"一二三", "四五六", "七八"}));

  const float word = static_cast<float>(font->MeasureWidth("dress up", 30));
  // The extra unit makes sure "dress up" itself fits. The space at the break belongs to neither
  // line.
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
  // Looks at every fourth byte from index 3, the last channel of each pixel, and stops at the
  // first one that is not zero.
  for (std::size_t i = 3; i < texture.pixels().size() && !inked; i += 4) inked = texture.pixels()[i] > 0;
  EXPECT_TRUE(inked);
}

// Distinct textures the quads of a frame draw from.
std::set<const Texture*> TexturesDrawn(const DrawList& list) {
  // A set, so batches that share a texture count once.
  std::set<const Texture*> textures;
  for (const DrawBatch& batch : list.batches()) textures.insert(batch.texture);
  return textures;
}

TEST_F(RealFontTest, LabelsLaidOutBeforeTheAtlasStartedOverMoveToItsNewPage) {
  // One small page: the glyphs of a label that went fill it, and a growing title starts it over.
  auto ttf = TtfFont::Open(ATELIER_FONT_FILE);
  ASSERT_TRUE(ttf);
  ttf->UseAtlas(std::make_shared<GlyphAtlas>(96, 1));
  // Kept because ownership moves to SetCurrentFont on the next line, while the atlas still has to
  // be inspected.
  const TtfFont* face = ttf.get();
  SetCurrentFont(std::move(ttf));
  auto label = [&](const std::string& name, float y, const std::string& text) {
    auto* widget = AddNode(name, {0, y, 1200, 40})->AddComponent<Text>();
    widget->SetFontSize(20);
    widget->SetText(text);
    return widget;
  };
  label("Coins", 0, "ab");
  Text* gone = label("Gone", 50, "qrstuvwxyz");
  Draw();
  ASSERT_EQ(face->atlas().generation(), 0u);
  // The label goes but its ten glyphs still take up room on the page, which helps the title to
  // fill it.
  gone->node()->DestroyImmediate();
  Text* title = label("Title", 100, "");
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::size_t shown = 0;
  DrawList overflowed;
  // Adds one letter per frame and stops as soon as the atlas starts over, so `overflowed` holds
  // exactly the frame in which that happened. The letter count bounds the loop if the page never
  // fills.
  while (face->atlas().generation() == 0 && shown < letters.size()) {
    title->SetText(letters.substr(0, ++shown));
    overflowed = Draw();
  }
  ASSERT_EQ(face->atlas().generation(), 1u) << "the page never filled";
  EXPECT_EQ(TexturesDrawn(overflowed).size(), 2u) << "what was laid out before still draws from the old page";
  const DrawList next = Draw();
  EXPECT_EQ(TexturesDrawn(next).size(), 1u) << "both labels laid out again on the new page";
  EXPECT_EQ(face->atlas().generation(), 1u);
  // Two glyphs for "ab" plus one for each title letter shown; none of these characters repeat.
  EXPECT_EQ(face->atlas().glyphCount(), 2 + shown) << "the gone label's glyphs are not drawn again";
}

}  // namespace
}  // namespace platform

/*
 * Checks when a label redoes its work and where its quads land. Each test changes a label through
 * its setters, builds a draw list and then looks at the vertices or at the counters of the fake
 * font, which tell measuring apart from rendering. Those counters add up over the whole test
 * unless it clears them, so the expected numbers are running totals. The last test takes the font
 * away and expects an empty draw list.
 */
#include "platform/ui/text.h"

#include <string>
#include <vector>

#include "platform/ui/outline.h"
#include "platform/ui/widget_fixture.h"
#include "support/log_capture.h"

namespace platform {
namespace {

class TextTest : public testsupport::WidgetTest {
 protected:
  // The base set-up comes first: it resets the engine and installs the counting font, and the
  // label must be added to the fresh scene.
  void SetUp() override {
    WidgetTest::SetUp();
    node = AddNode("Label", {100, 100, 200, 100});
    text = node->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("hello world");
  }
  // Both pointers are borrowed; the node belongs to the scene tree, and the component to the node.
  Node* node = nullptr;
  Text* text = nullptr;
};

TEST_F(TextTest, UnchangedTextCostsNoFontWorkOnTheNextFrame) {
  DrawList first = Draw();
  ASSERT_EQ(fontCounters_->renders, 1);
  ASSERT_EQ(first.batches().size(), 1u);
  // The number of measurements is recorded rather than fixed, since only its growth on a later
  // frame matters here.
  const int measures = fontCounters_->measures;

  DrawList second = Draw();
  EXPECT_EQ(fontCounters_->renders, 1) << "the rendered line is kept";
  EXPECT_EQ(fontCounters_->measures, measures) << "the laid-out lines are kept";
  EXPECT_EQ(second.vertices().size(), first.vertices().size());

  // Moving the label changes nothing the lines depend on.
  node->SetAnchoredPosition({300, 300});
  Draw();
  EXPECT_EQ(fontCounters_->renders, 1);
}

// A line appearing letter by letter: the lines are broken for the whole text, and only the first
// N characters across them are drawn; -1 draws everything again.
TEST_F(TextTest, VisibleCharactersDrawAPrefixAcrossTheLinesOfTheWholeText) {
  text->SetWrap(true);
  text->SetText("一二三四五六七八九十甲乙");  // 20 px a character: ten fit the 200 px rect.
  const struct {
    int visible;
    std::vector<std::string> drawn;
  } cases[] = {
      {0, {}},
      {3, {"一二三"}},
      {11, {"一二三四五六七八九十", "甲"}},
      {12, {"一二三四五六七八九十", "甲乙"}},
      {40, {"一二三四五六七八九十", "甲乙"}},
      {-1, {"一二三四五六七八九十", "甲乙"}},
  };
  // A changed count renders the visible part of each line afresh, even from 12 to 40 where the
  // drawn text is the same. Clearing the record first leaves just the lines of the current count.
  // With 11, ten characters fill the first line and one goes to the second.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.visible);
    text->SetVisibleCharacters(c.visible);
    fontCounters_->rendered.clear();
    Draw();
    EXPECT_EQ(fontCounters_->rendered, c.drawn);
    EXPECT_EQ(text->layout().lines.size(), 2u) << "the wrapping of the whole text";
  }
  fontCounters_->rendered.clear();
  Draw();
  EXPECT_TRUE(fontCounters_->rendered.empty()) << "an unchanged count renders nothing again";
}

TEST_F(TextTest, TextSizeOrWidthChangesLayOutAgain) {
  Draw();
  text->SetText("hello there");
  Draw();
  EXPECT_EQ(fontCounters_->renders, 2);
  text->SetFontSize(30);
  Draw();
  EXPECT_EQ(fontCounters_->renders, 3);
  // Size, wrapping and width change before a single draw, so they cost one new layout. "hello" is
  // 50 wide and fits in 60, the whole text at 110 does not, and the two resulting lines take the
  // total from 3 to 5.
  text->SetFontSize(20);
  text->SetWrap(true);
  node->SetSizeDelta({60, 100});  // "hello" and "there" on two lines.
  Draw();
  EXPECT_EQ(fontCounters_->renders, 5);
  EXPECT_EQ(text->layout().lines.size(), 2u);
}

TEST_F(TextTest, ScaledCanvasRastersAtTheScreenSizeButKeepsTheLayout) {
  node->SetLocalScale(2.0f);
  DrawList list = Draw();
  ASSERT_EQ(list.textures().size(), 1u);
  EXPECT_EQ(list.textures()[0]->height(), 44) << "40 px glyphs for a 20 px text at scale 2";
  // The quad still covers the line at the layout size times the scale: 11 chars * 10 * 2.
  const auto& v = list.vertices();
  // The first two vertices are the ends of one horizontal edge, so their distance in x is the
  // width of the quad.
  ASSERT_GE(v.size(), 4u);
  EXPECT_NEAR(v[1].x - v[0].x, 220, 0.5);
}

TEST_F(TextTest, AlignmentPlacesTheQuadInDeviceSpace) {
  text->SetText("abcd");  // 40 wide, 24 high.
  text->SetAlignment(TextAnchor::LowerRight);
  DrawList list = Draw();
  ASSERT_EQ(list.vertices().size(), 4u);
  const auto& topLeft = list.vertices()[0];
  // Rect x 100..300, y 100..200 (world, y up); the line's right edge at 300, bottom at 100.
  EXPECT_FLOAT_EQ(topLeft.x, 260);
  // Device y runs down from the top of the 720 high screen, and the top of the line is at 100 + 24
  // = 124 in world space.
  EXPECT_FLOAT_EQ(topLeft.y, 720 - 124);
}

TEST_F(TextTest, OutlineDrawsFourCopiesBehindTheText) {
  auto* outline = node->AddComponent<Outline>();
  outline->SetEffectColor(Color{0, 0, 0, 1});
  DrawList list = Draw();
  // Four outline copies and the text itself, one quad of four vertices each.
  EXPECT_EQ(list.vertices().size(), 5u * 4);
  EXPECT_EQ(list.vertices().back().r, 255) << "the white text comes last, on top";
  EXPECT_EQ(list.vertices().front().r, 0);
  EXPECT_EQ(fontCounters_->renders, 1) << "copies reuse the same rendered line";
}

TEST_F(TextTest, FadedTextAndGroupsMultiplyAlpha) {
  text->SetColor(Color{1, 0, 0, 0.5f});
  DrawList list = Draw();
  ASSERT_FALSE(list.vertices().empty());
  // Half of 255 is 127.5, rounded up.
  EXPECT_EQ(list.vertices()[0].a, 128);
  text->SetAlpha(0);
  // At zero alpha no vertices are emitted at all, rather than transparent ones.
  EXPECT_TRUE(Draw().vertices().empty());
}

TEST_F(TextTest, PreferredSizeFollowsTheText) {
  text->SetText("ab\nabcdef");
  // No frame has been drawn yet, so the getters must measure by themselves: the widest line has 6
  // * 10 = 60, and two lines of 24 make 48.
  EXPECT_FLOAT_EQ(text->preferredWidth(), 60);
  EXPECT_FLOAT_EQ(text->preferredHeight(), 48);
}

class TextWithoutFontTest : public testsupport::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // Must follow the base set-up, which installs the fake font.
    SetCurrentFont(nullptr);
  }
};

TEST_F(TextWithoutFontTest, DrawsNothingAndLogsAtMostOnce) {
  testsupport::LogCapture log;
  AddNode("Label", {0, 0, 100, 40})->AddComponent<Text>()->SetText("hello");
  EXPECT_TRUE(Draw().vertices().empty());
  EXPECT_TRUE(Draw().vertices().empty());
  // Two draws without a font may add one line between them, not one each.
  EXPECT_LE(log.Count("no UI font"), 1);
}

}  // namespace
}  // namespace platform

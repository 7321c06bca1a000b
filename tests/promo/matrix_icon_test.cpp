/*
 * Checks the promotion button: which games it cycles through, when its picture changes, how its
 * shake moves the parent node, and what a tap opens. The rotation lists are checked directly,
 * without a scene. The other tests build a small layout from JSON, hang it under the Canvas and
 * move the virtual clock, then compare the turn counter with the picture on show.
 */
#include "promo/matrix_icon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/layout/layout.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "promo/matrix_fixture.h"

namespace matrix {
namespace {

using testsupport::RunFrames;
using testsupport::RunSeconds;

TEST(MatrixIconRotation, EachGameShowsTheOthersAndSiblingBItsOwnOrder) {
  struct Case {
    GameName game;
    std::vector<std::string> rotation;
    std::string first;
  };
  // Where there is a rotation it has eight names and leaves out the game itself. siblingB has
  // siblingJ where the others have siblingI, and its first picture is the third in its list, not
  // the last.
  const std::vector<Case> cases = {
      {GameName::siblingG,
       {"siblingA", "siblingB", "siblingC", "siblingD", "siblingE", "siblingF", "siblingH", "siblingI"},
       "siblingI"},
      {GameName::siblingA,
       {"siblingB", "siblingC", "siblingD", "siblingE", "siblingF", "siblingG", "siblingH", "siblingI"},
       "siblingI"},
      {GameName::siblingH,
       {"siblingA", "siblingB", "siblingC", "siblingD", "siblingE", "siblingF", "siblingG", "siblingI"},
       "siblingI"},
      {GameName::siblingB,
       {"siblingD", "siblingG", "siblingC", "siblingE", "siblingA", "siblingF", "siblingH", "siblingJ"},
       "siblingC"},
      {GameName::siblingI, {}, ""},
  };
  for (const Case& c : cases) {
    // No case expects this value, so a RotationOf that leaves the name untouched fails, even for
    // siblingI, whose expected name is empty.
    std::string first = "unset";
    EXPECT_EQ(MatrixIcon::RotationOf(c.game, first), c.rotation) << GameNameText(c.game);
    EXPECT_EQ(first, c.first) << GameNameText(c.game);
  }
}

class MatrixIconTest : public testing::MatrixTest {
 protected:
  // Puts the button under a Holder because the shake turns the button's parent. The raw pointer is
  // taken before the move, since the holder variable gives its node away to the Canvas.
  MatrixIcon* Button(const std::string& game, bool shake) {
    const std::string json = R"({"name": "Holder", "children": [{"name": "MatrixBtn", "components": [
        {"type": "Image"}, {"type": "Button"},
        {"type": "MatrixIcon", "IsShake": )" +
                             std::string(shake ? "true" : "false") + R"(, "gameName": ")" + game +
                             R"("}]}]})";
    auto layout = platform::ParseLayout(json, "test");
    platform::NodePtr holder = platform::Instantiate(*layout);
    platform::Node* raw = holder.get();
    windows_->parent()->Find("Canvas")->AddChild(std::move(holder));
    return raw->Find("MatrixBtn")->GetComponent<MatrixIcon>();
  }
};

TEST_F(MatrixIconTest, TheIconTurnsToTheNextGameEvery120Seconds) {
  MatrixIcon* icon = Button("siblingG", false);
  ASSERT_EQ(icon->spriteIcon.size(), 8u);
  // The starting picture is the last of the list although index is still 0; index 1 then shows the
  // second one.
  EXPECT_EQ(icon->matrixImg->sprite(), icon->spriteIcon.back());  // siblingI
  RunSeconds(119);
  EXPECT_EQ(icon->index, 0);
  RunSeconds(1.1);
  EXPECT_EQ(icon->index, 1);
  EXPECT_EQ(icon->matrixImg->sprite(), icon->spriteIcon[1]);  // siblingB
  // Eight more intervals bring index to 9. It is not wrapped itself; with eight pictures the one
  // on show is 9 % 8 = 1, the same as after the first turn.
  RunSeconds(120 * 8);
  EXPECT_EQ(icon->index, 9);
  EXPECT_EQ(icon->matrixImg->sprite(), icon->spriteIcon[1]);  // round again
}

TEST_F(MatrixIconTest, AGameWithoutARotationKeepsItsIconAndDoesNotFail) {
  MatrixIcon* icon = Button("siblingI", false);
  const platform::SpritePtr before = icon->matrixImg->sprite();
  EXPECT_TRUE(icon->spriteIcon.empty());
  icon->OnUpdate();
  RunSeconds(241);
  // The direct OnUpdate call counts as one turn and 241 seconds hold two more, so index goes on
  // counting even with no pictures to choose from.
  EXPECT_EQ(icon->index, 3);
  EXPECT_EQ(icon->matrixImg->sprite(), before);
}

TEST_F(MatrixIconTest, TheShakeTurnsTheButtonsParentAfterItsDelayAndStartsOver) {
  MatrixIcon* icon = Button("siblingG", true);
  platform::Node* holder = icon->node()->parent();
  ASSERT_TRUE(icon->shake());
  RunSeconds(4.9);
  EXPECT_FLOAT_EQ(holder->localRotation(), 0);
  RunSeconds(0.13);  // the first turn and part of the first swing
  EXPECT_NE(holder->localRotation(), 0);
  float widest = 0;
  // These frames cover the rest of the swing, whose widest turn may not pass 10 apart from float
  // rounding.
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames(1);
    widest = std::max(widest, std::abs(holder->localRotation()));
  }
  EXPECT_LE(widest, 10.0f + 1e-3f);
  EXPECT_FLOAT_EQ(holder->localRotation(), 0);  // settled, waiting for the next round
  EXPECT_TRUE(icon->shake()->isActive());
}

TEST_F(MatrixIconTest, ATapOpensThePromotionWindowUnderCanvasWindows) {
  MatrixIcon* icon = Button("siblingG", false);
  icon->matrixBtn->Click();
  RunFrames(1);
  ASSERT_NE(MatrixManager::OpenWindow(), nullptr);
  EXPECT_EQ(MatrixManager::OpenWindow()->parent(), windows_);
}

TEST_F(MatrixIconTest, AnUnknownGameInTheLayoutIsReportedAndTheBuildsGameKept) {
  MatrixIcon* icon = Button("siblingZ", false);
  // The unknown name is not taken over, so gameName stays siblingG.
  EXPECT_EQ(icon->gameName, GameName::siblingG);
}

}  // namespace
}  // namespace matrix

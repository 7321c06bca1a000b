#include "tutorial/dress_panel_targets.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "data/common_data.h"
#include "data/game_data.h"
#include "data/game_enums.h"
#include "dress/dress_panel.h"
#include "dress/dress_panel_fixture.h"
#include "platform/ui/image.h"

namespace atelier {
namespace {

// The tutorial on the dress panel: where it points at build and on menu taps, with a driver that
// records what the tutorial would do.
class DressPanelGuideTest : public testing::DressPanelTest {
 protected:
  void SetUp() override {
    DressPanelTest::SetUp();
    InstallDressPanelTargets({
        .runningStep = [this]() -> std::optional<int> { return step_; },
        .showOrCreate = [this] { ++shown_; },
        .setIndex = [this](int index) { step_ = index; },
        .targetAndStep =
            [this](platform::Image* target) {
              targets_.push_back(target);
              ++*step_;
            },
        .hide = [this] { ++hidden_; },
        .report = [this](int step) { reports_.push_back(step); },
    });
  }

  std::optional<int> step_;
  std::vector<platform::Image*> targets_;
  std::vector<int> reports_;
  int shown_ = 0;
  int hidden_ = 0;
};

// The tutorial names menu places by position (third category, item column 9, ...); the shipped
// menu tables must put the categories it talks about there, or a new player gets stuck.
TEST_F(DressPanelGuideTest, TheShippedMenusPutTheTutorialsCategoriesWhereItPoints) {
  DressPanel* panel = Open(DressType::Level, DressOpenType::Create, 1);
  ASSERT_NE(panel, nullptr);
  platform::Node* bar = panel->FindNode("UI/Scroll/Horizontal/Viewport/mask/Content");
  platform::Node* columns = panel->FindNode("UI/Scroll/Vertical");
  platform::Node* groups = panel->FindNode("UI/Scroll/Vertical2");
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(columns, nullptr);
  ASSERT_NE(groups, nullptr);
  ASSERT_GT(bar->childCount(), 8u);
  ASSERT_GT(columns->childCount(), 13u);
  ASSERT_GT(groups->childCount(), 1u);
  // Steps 4-6: the third category opens item column 9.
  EXPECT_EQ(bar->child(2)->name(), "Menu10");
  EXPECT_EQ(columns->child(9)->name(), "Column10");
  // Steps 7-9: the eighth category opens item column 11.
  EXPECT_EQ(bar->child(7)->name(), "Menu12");
  EXPECT_EQ(columns->child(11)->name(), "Column12");
  // Steps 10-13: the ninth category is the second one with a second level, whose second slot
  // button opens item column 13.
  EXPECT_EQ(bar->child(8)->name(), "Menu19");
  EXPECT_EQ(groups->child(1)->name(), "Group19");
  platform::Node* faceSlots = groups->child(1)->Find("Viewport/Content");
  ASSERT_NE(faceSlots, nullptr);
  ASSERT_GT(faceSlots->childCount(), 1u);
  EXPECT_EQ(faceSlots->child(1)->name(), "Slot14");
  EXPECT_EQ(columns->child(13)->name(), "Column14");
}

TEST_F(DressPanelGuideTest, PartOneStartsAtTheSecondCategoryAndFollowsTheMenus) {
  GameData& game = CommonData::Instance().GameData();
  game.SetIsGuide(true);
  game.SetIsGuidePart1(true);
  CommonData::Instance().currentSaveID = 1;
  DressPanel* panel = Open(DressType::Level, DressOpenType::Create, 1);
  ASSERT_NE(panel, nullptr);
  platform::Node* bar = panel->FindNode("UI/Scroll/Horizontal/Viewport/mask/Content");
  ASSERT_EQ(targets_.size(), 1u);
  EXPECT_EQ(shown_, 1);
  EXPECT_EQ(targets_[0], bar->child(2)->GetComponent<platform::Image>());
  EXPECT_EQ(step_, 5);

  auto cellImage = [&](std::size_t column, std::size_t cell) {
    return panel->FindNode("UI/Scroll/Vertical")
        ->child(column)
        ->Find("Viewport/Mask/Content")
        ->child(cell)
        ->GetComponent<platform::Image>();
  };
  // The highlighted third entry opens the skirts, item column 9.
  panel->OnMenuItemClick(static_cast<int>(BigEquipType::Skirt));
  ASSERT_EQ(targets_.size(), 2u);
  EXPECT_EQ(targets_[1], cellImage(9, 0));
  EXPECT_EQ(step_, 6);

  // The ninth entry is the face group, the second one with a second level; its second slot
  // button is the glasses, item column 13.
  step_ = 11;
  panel->OnMenuItemClick(19);
  ASSERT_EQ(targets_.size(), 3u);
  EXPECT_EQ(targets_[2], panel->FindNode("UI/Scroll/Vertical2")
                             ->child(1)
                             ->Find("Viewport/Content")
                             ->child(1)
                             ->GetComponent<platform::Image>());
  step_ = 12;
  panel->OnSlotClick(BigEquipType::FaceDress);
  ASSERT_EQ(targets_.size(), 4u);
  EXPECT_EQ(targets_[3], cellImage(13, 0));

  // Other steps leave the tutorial alone.
  step_ = 3;
  panel->OnMenuItemClick(1);
  panel->OnBackgroundTap();
  EXPECT_EQ(targets_.size(), 4u);

  // Handing the level in hides the tutorial and reports step 10 once per install.
  RunSeconds(0.5);
  Tap(11001);
  panel->OnSave();
  EXPECT_EQ(hidden_, 1);
  EXPECT_EQ(reports_, std::vector<int>{10});
  RunFrames(2);
  panel = Open(DressType::Level, DressOpenType::Create, 1);
  ASSERT_NE(panel, nullptr);
  Tap(11001);
  panel->OnSave();
  EXPECT_EQ(reports_, std::vector<int>{10});
}

TEST_F(DressPanelGuideTest, PartTwoJumpsToTheLevelReminder) {
  GameData& game = CommonData::Instance().GameData();
  game.SetIsGuide(true);
  game.SetIsGuidePart1(false);
  game.SetIsGuidePart2(true);
  step_ = 2;
  DressPanel* panel = Open(DressType::Level, DressOpenType::Create, 2);
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(targets_.size(), 1u);
  EXPECT_EQ(targets_[0], panel->FindWidget<platform::Image>("UI/Scroll/TipButton"));
  EXPECT_EQ(step_, 19);
}

TEST_F(DressPanelGuideTest, NoTutorialNoHooks) {
  CommonData::Instance().GameData().SetIsGuide(false);
  DressPanel* panel = Open(DressType::Level, DressOpenType::Create, 1);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(shown_, 0);
  EXPECT_TRUE(targets_.empty());
}

}  // namespace
}  // namespace atelier

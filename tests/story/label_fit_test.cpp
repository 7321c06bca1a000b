// Every one-line label of the story screens keeps its text inside its own rect and off the
// pictures beside it (its siblings: icons, item cells), in English and in both Chinese scripts,
// drawn with the game's own fonts: a label that runs past its rect spills over the button or frame
// around it, one laid out under a neighbour's picture is half hidden by it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/panel_controller.h"
#include "data/common_data.h"
#include "data/game_data.h"
#include "data/language_manager.h"
#include "platform/math/geometry.h"
#include "platform/scene/node.h"
#include "platform/text/font.h"
#include "platform/text/mixed_script_font.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "story/evaluate_panel.h"
#include "story/home_panel.h"
#include "story/level_details_panel.h"
#include "story/level_select_panel.h"
#include "story/level_tip_panel.h"
#include "support/game_screen_test.h"

namespace atelier {
namespace {

using testsupport::RunFrames;
using testsupport::RunSeconds;

// Rounding of glyph advances and line boxes: a label is over only by more than this.
constexpr float kSlack = 2.0f;

class LabelFitTest : public testsupport::GameScreenTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    const std::string fonts = testsupport::BuiltContentDir() + "/fonts/";
    platform::SetCurrentFont(platform::OpenMixedScriptFont(fonts + "latin.ttf", fonts + "ui.ttc"));
    ASSERT_NE(platform::CurrentFont(), nullptr);
    LanguageManager::Instance().SetOverrideRow(GetParam());
    ASSERT_TRUE(LanguageManager::Instance().Init());
    ASSERT_EQ(LanguageManager::Instance().CurrentRow(), GetParam());
    RegisterStandIn(PanelId::DressPanel);
    RegisterStandIn(PanelId::PlotGuidePanel);
    WireHome();
    WireEvaluate();
    for (PanelId id : {PanelId::LevelSelectPanel, PanelId::GuideRewardPanel, PanelId::DiaryUnLockPanel})
      RegisterStandIn(id);
    CommonData::Instance().GameData().SetIsGuide(false);
  }
  void TearDown() override {
    platform::SetCurrentFont(nullptr);
    GameScreenTest::TearDown();
  }

  // "<path>: <text> ..." of every active one-line label under `panel` whose laid-out line leaves
  // its rect or runs under a sibling's picture.
  static std::vector<std::string> Overflowing(PanelBase* panel) {
    std::vector<platform::Text*> labels;
    panel->panelTransform->GetComponentsInChildren<platform::Text>(labels);
    std::vector<std::string> over;
    for (platform::Text* label : labels) {
      if (label->wrap() || label->text().empty()) continue;
      const platform::Node* node = label->node();
      const platform::Rect rect = node->rect();
      const platform::TextLayout& layout = label->layout();
      for (const platform::TextLine& line : layout.lines) {
        const std::string what = Path(node) + ": \"" + label->text() + "\"";
        if (line.x < -kSlack || line.x + line.width > rect.width + kSlack) {
          over.push_back(what + " " + std::to_string(line.width) + " px wide in " +
                         std::to_string(rect.width));
          break;
        }
        const Box ink = WorldBox(
            node, {rect.x + line.x, rect.y + line.top - layout.lineHeight, line.width, layout.lineHeight});
        if (const platform::Node* under = PictureUnder(node, ink)) {
          over.push_back(what + " runs under " + under->name());
          break;
        }
      }
    }
    return over;
  }

  struct Box {
    float left, bottom, right, top;
  };
  static Box WorldBox(const platform::Node* node, const platform::Rect& local) {
    const platform::Vec2 a = node->LocalToWorld({local.x, local.y});
    const platform::Vec2 b = node->LocalToWorld({local.x + local.width, local.y + local.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }
  static bool ShowsPicture(const platform::Node* node) {
    std::vector<platform::Image*> images;
    node->GetComponentsInChildren<platform::Image>(images);
    for (const platform::Image* image : images)
      if (image->sprite() != nullptr) return true;
    return false;
  }
  // The first active sibling of `label` showing a picture whose rect overlaps `ink` by more than
  // the slack both ways.
  static const platform::Node* PictureUnder(const platform::Node* label, const Box& ink) {
    const platform::Node* parent = label->parent();
    if (parent == nullptr) return nullptr;
    for (const auto& sibling : parent->children()) {
      if (sibling.get() == label || !sibling->activeInHierarchy() || !ShowsPicture(sibling.get())) continue;
      // A turning picture (a ring) is round: the box of its turned rect is not what it shows.
      if (sibling->localRotation() != 0.0f) continue;
      const Box box = WorldBox(sibling.get(), sibling->rect());
      // A backdrop the label lies on (a button's face drawn by a sibling) is not in its way.
      if (box.left <= ink.left && box.right >= ink.right && box.bottom <= ink.bottom && box.top >= ink.top)
        continue;
      const float across = std::min(ink.right, box.right) - std::max(ink.left, box.left);
      const float up = std::min(ink.top, box.top) - std::max(ink.bottom, box.bottom);
      if (across > kSlack && up > kSlack) return sibling.get();
    }
    return nullptr;
  }

  static std::string Path(const platform::Node* node) {
    std::string path = node->name();
    for (const platform::Node* up = node->parent(); up != nullptr; up = up->parent())
      path = up->name() + "/" + path;
    return path;
  }
};

TEST_P(LabelFitTest, HomeScreenLabelsFit) {
  PanelBase* home = PanelController::Instance().Open<HomePanel>();
  ASSERT_NE(home, nullptr);
  RunFrames(2);
  EXPECT_EQ(Overflowing(home), std::vector<std::string>{});
}

TEST_P(LabelFitTest, LevelMapAndEveryLevelCardAndReminderFit) {
  for (int level = 2; level <= 12; ++level) CommonData::Instance().GameData().SetUnLockLevel(level);
  PanelBase* map = PanelController::Instance().Open<LevelSelectPanel>();
  ASSERT_NE(map, nullptr);
  RunFrames(2);
  EXPECT_EQ(Overflowing(map), std::vector<std::string>{});
  for (int level = 1; level <= 12; ++level) {
    CommonData::Instance().currentSaveID = level;
    PanelBase* card = PanelController::Instance().Open<LevelDetailsPanel>({level});
    ASSERT_NE(card, nullptr);
    RunFrames(2);
    EXPECT_EQ(Overflowing(card), std::vector<std::string>{}) << "level " << level;
    PanelController::Instance().Close<LevelDetailsPanel>();
    PanelBase* tip = PanelController::Instance().Open<LevelTipPanel>({level});
    ASSERT_NE(tip, nullptr);
    RunFrames(2);
    EXPECT_EQ(Overflowing(tip), std::vector<std::string>{}) << "level " << level;
    PanelController::Instance().Close<LevelTipPanel>();
    RunFrames(1);
  }
}

// Level 1 on the bare character in a dress, a coat and shoes: a one-star win, with the offer of
// three stars beside the continue button.
TEST_P(LabelFitTest, AOneStarWinWithTheUpgradeOfferFits) {
  CommonData::Instance().currentSaveID = 1;
  CommonData::Instance().localRoleDataItems = {40315, 1002, 40213, 4045, 4052, 4061, 11003, 8001, 13002};
  PanelBase* won = PanelController::Instance().Open<EvaluatePanel>();
  ASSERT_NE(won, nullptr);
  RunSeconds(16);
  ASSERT_TRUE(won->FindNode("WonPanel/Panel/ThreeBtn")->activeInHierarchy());
  EXPECT_EQ(Overflowing(won), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, LabelFitTest,
                         ::testing::Values(LanguageManager::kEnglishRow,
                                           LanguageManager::kChineseSimplifiedRow,
                                           LanguageManager::kChineseTraditionalRow),
                         [](const ::testing::TestParamInfo<int>& info) {
                           switch (info.param) {
                             case LanguageManager::kChineseSimplifiedRow:
                               return std::string("SimplifiedChinese");
                             case LanguageManager::kChineseTraditionalRow:
                               return std::string("TraditionalChinese");
                             default:
                               return std::string("English");
                           }
                         });

}  // namespace
}  // namespace atelier

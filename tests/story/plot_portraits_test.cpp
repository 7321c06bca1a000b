#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/panel_controller.h"
#include "data/common_data.h"
#include "data/dialogue_settings.h"
#include "data/prefs_store.h"
#include "platform/ui/image.h"
#include "story/plot_command.h"
#include "story/plot_guide_panel.h"
#include "story/plot_item.h"
#include "support/game_screen_test.h"

namespace atelier {
namespace {

using testsupport::RunFrame;

// Screen-space box of a node's rect (its world corners' bounds).
platform::Rect WorldBox(const platform::Node& node) {
  platform::Vec2 c[4];
  node.GetWorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const auto& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// The face box the portraits are drawn to (content/art/cast_art.json): picture pixels from the
// top left of a `size`-square portrait.
struct FaceBox {
  float size = 0, x = 0, y = 0, width = 0, height = 0;
};

FaceBox ReadFaceBox() {
  std::ifstream in(testsupport::SourceContentDir() + "/art/cast_art.json");
  const nlohmann::json portrait = nlohmann::json::parse(in).at("portrait");
  const auto& box = portrait.at("faceBox");
  return {portrait.at("size").get<float>(), box[0].get<float>(), box[1].get<float>(), box[2].get<float>(),
          box[3].get<float>()};
}

// The face box on screen, over the portrait image `icon` as it is laid out.
platform::Rect FaceOnScreen(const platform::Node& icon, const FaceBox& face) {
  const platform::Rect portrait = WorldBox(icon);
  const float kx = portrait.width / face.size, ky = portrait.height / face.size;
  // Screen y grows upwards; the picture's rows go downwards from its top.
  return {portrait.xMin() + face.x * kx, portrait.yMax() - (face.y + face.height) * ky, face.width * kx,
          face.height * ky};
}

// One dialogue line shown on its own in the dialogue screen of the shipped game.
class PlotPortraitsTest : public testsupport::GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    RegisterStandIn(PanelId::DressPanel);
    CommonData::Instance().SetIsAuto(false);
    DialogueSettings::WriteTextSpeed(PrefsStore::Instance(), TextSpeed::Instant);
  }

  PlotItem* Show(const PlotJsonItem& line) {
    PanelController::Instance().Close<PlotGuidePanel>();
    RunFrame();
    CommonData& common = CommonData::Instance();
    PlotJsonItem only = line;
    only.passId = 1;
    *common.Dic_PlotlevelItem.Find(1) = {only};
    common.currentSaveID = 1;
    PlotGuidePanel* panel = PanelController::Instance().Open<PlotGuidePanel>();
    if (panel == nullptr || panel->command() == nullptr) return nullptr;
    return panel->command()->currentPlotItem.get();
  }

  static int PlayerId() {
    for (const auto& [id, character] : CommonData::Instance().Dic_PlotCharacte)
      if (character.characterType == 0) return id;
    return 0;
  }
};

// Every feeling the shipped lines give the player shows as a mark of its own beside her
// portrait's head, from its first frame to the end of its pop, never over the face.
TEST_F(PlotPortraitsTest, EveryEmoteOfTheShippedLinesSitsBesideThePlayersHeadClearOfHerFace) {
  const FaceBox face = ReadFaceBox();
  std::vector<PlotJsonItem> lines;
  std::set<std::string> seen;
  for (const auto& [level, script] : CommonData::Instance().Dic_PlotlevelItem)
    for (const PlotJsonItem& line : script) {
      const PlotCharacter* speaker = CommonData::Instance().Dic_PlotCharacte.TryFind(line.characterAppearID1);
      if (speaker && speaker->characterType == 0 && seen.insert(line.emojiPhoto).second)
        lines.push_back(line);
    }
  ASSERT_GE(lines.size(), 3u);
  for (const PlotJsonItem& line : lines) {
    SCOPED_TRACE("emojiPhoto \"" + line.emojiPhoto + "\"");
    PlotItem* item = Show(line);
    ASSERT_NE(item, nullptr);
    platform::Node* icon = item->box()->Find("PlayerPanel/BG/PlayerIcon");
    platform::Node* mark = item->box()->Find("PlayerPanel/BG/PlayerIcon/face");
    ASSERT_TRUE(icon && mark);
    ASSERT_TRUE(mark->activeInHierarchy());
    const auto* picture = mark->GetComponent<platform::Image>();
    ASSERT_NE(picture->sprite(), nullptr);
    // A mark, not a face: well under a quarter of the portrait across.
    EXPECT_LT(WorldBox(*mark).width * 4, WorldBox(*icon).width);
    EXPECT_EQ(WorldBox(*icon).width, face.size);
    for (int frame = 0; frame < 30; ++frame) {
      const platform::Rect where = WorldBox(*mark), faceBox = FaceOnScreen(*icon, face);
      EXPECT_FALSE(Overlap(where, faceBox)) << "frame " << frame;
      // Beside the head: on the portrait's edge, and no lower than the face.
      EXPECT_TRUE(Overlap(where, WorldBox(*icon))) << "frame " << frame;
      EXPECT_GT(where.center().y, faceBox.yMin()) << "frame " << frame;
      RunFrame();
    }
    EXPECT_FLOAT_EQ(mark->localScale().x, 1.0f);
  }
}

// A picture the bundles do not have would draw a plain white square: it is left hidden.
TEST_F(PlotPortraitsTest, AMissingEmoteOrLargePictureIsHiddenNotASquare) {
  PlotJsonItem line;
  line.characterAppearID1 = PlayerId();
  line.contentId = 30103;
  for (const char* emoji : {"", "face_nobody_drew"}) {
    SCOPED_TRACE(emoji);
    line.emojiPhoto = emoji;
    PlotItem* item = Show(line);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->box()->Find("PlayerPanel/BG/PlayerIcon")->activeSelf());
    EXPECT_FALSE(item->box()->Find("PlayerPanel/BG/PlayerIcon/face")->activeSelf());
  }
  line.emojiPhoto = "face_happy";
  line.bigpicIsShow = true;
  for (const auto& [pictured, shown] : {std::pair{PlayerId(), true}, std::pair{9999, false}}) {
    line.characterAppearID2 = pictured;
    PlotItem* item = Show(line);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->box()->Find("PlayerPanel/bigpic")->activeSelf(), shown) << pictured;
  }
}

}  // namespace
}  // namespace atelier

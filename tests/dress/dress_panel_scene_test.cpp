// Where the dressed character stands: a level's own dressing scene, and the room background the
// player picks in free dressing (remembered) and in photo mode (for the photo only).
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/panel_controller.h"
#include "data/common_data.h"
#include "data/game_enums.h"
#include "data/prefs_store.h"
#include "dress/dress_panel.h"
#include "dress/dress_scene_choice.h"
#include "dress_panel_fixture.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "support/log_capture.h"

namespace atelier {
namespace {

using testing::DressPanelTest;

// The dress panel layout's own background, shown when nothing else is asked for.
constexpr const char* kLayoutBackground = "30003";

std::string BackgroundOf(DressPanel& panel) {
  auto* image = panel.FindWidget<platform::Image>("BG");
  return image != nullptr && image->sprite() ? image->sprite()->name : "<none>";
}

// Runs half a second after closing, so that the next opening in the same test does not meet the
// panel still on its way out.
void Close() {
  PanelController::Instance().Close(PanelId::DressPanel);
  testsupport::RunSeconds(0.5);
}

TEST_F(DressPanelTest, EachLevelDressesInTheSceneItsRowNames) {
  for (int level : {1, 4, 8}) {
    const PlotLevelData* row = CommonData::Instance().Dic_PlotLevelData.TryFind(level);
    ASSERT_NE(row, nullptr) << level;
    // The level goes in both as the current save ID and as the opening number, so the two agree
    // whichever one the panel reads.
    CommonData::Instance().currentSaveID = level;
    DressPanel* panel = Open(DressType::Level, DressOpenType::Create, level);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(BackgroundOf(*panel), row->dressSene) << "level " << level;
    EXPECT_FALSE(Shown(*panel, "UI/MenuPanel/SceneButton")) << "a level keeps its scene while dressing";
    Close();
  }
}

TEST_F(DressPanelTest, ALevelSceneTheBundleLacksKeepsTheLayoutsBackground) {
  // The row is changed in the loaded table before the panel opens, because the scene is chosen
  // while opening.
  CommonData::Instance().Dic_PlotLevelData.Find(2)->dressSene = "no_such_scene";
  CommonData::Instance().currentSaveID = 2;
  testsupport::LogCapture log;
  DressPanel* panel = Open(DressType::Level, DressOpenType::Create, 2);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(BackgroundOf(*panel), kLayoutBackground);
  // One opening gives one line, naming both the level and the scene that was not found.
  EXPECT_EQ(log.Count("level 2 dressing scene \"no_such_scene\" is not in choosescene"), 1);
}

TEST_F(DressPanelTest, FreeDressingRemembersThePickedRoomBackground) {
  const std::vector<int> offered = DressSceneChoice::OfferedBackgrounds(CommonData::Instance());
  // The pick below takes the second entry, so at least two must be on offer.
  ASSERT_GE(offered.size(), 2u);
  const int picked = offered[1];
  DressPanel* panel = Open(DressType::FreeDom, DressOpenType::Edit, 10000);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(BackgroundOf(*panel), kLayoutBackground) << "nothing picked yet";
  ASSERT_TRUE(Shown(*panel, "UI/MenuPanel/SceneButton"));
  Press(panel->FindNode("UI/MenuPanel/SceneButton"));
  EXPECT_TRUE(panel->isScenePickerOpen());
  EXPECT_EQ(panel->FindNode("ScreenPanel/ScenePicker/Cells")->childCount(), offered.size());

  Press(panel->FindNode("ScreenPanel/ScenePicker/Cells/Scene" + std::to_string(picked)));
  EXPECT_EQ(BackgroundOf(*panel), std::to_string(picked));
  EXPECT_TRUE(panel->FindNode("ScreenPanel/ScenePicker/Cells/Scene" + std::to_string(picked) + "/select")
                  ->activeSelf());
  // The pick is stored at the tap, while the panel and its picker are still open.
  EXPECT_EQ(PrefsStore::Instance().TryGetInt(DressSceneChoice::kFreeDressBackgroundKey), picked);
  Press(panel->FindNode("ScreenPanel/ScenePicker/Close"));
  EXPECT_FALSE(panel->isScenePickerOpen());
  // Escape closes the open picker and nothing else; the next Escape leaves as the back button does.
  Press(panel->FindNode("UI/MenuPanel/SceneButton"));
  // The key goes through the event system as a real key press would, and the frame after it gives
  // the panel its turn to react.
  platform::EventSystem::Get().Dispatch(platform::KeyDown{platform::Key::Escape});
  RunFrame();
  EXPECT_FALSE(panel->isScenePickerOpen());
  EXPECT_TRUE(IsOpen("DressPanel"));
  Close();

  OpenStore();  // a later run of the game
  panel = Open(DressType::FreeDom, DressOpenType::Edit, 10000);
  ASSERT_NE(panel, nullptr);
  // The first panel is closed by now, so the picked background can only have come from the stored
  // value.
  EXPECT_EQ(BackgroundOf(*panel), std::to_string(picked));
  EXPECT_EQ(panel->pickedScene(), picked);
}

TEST_F(DressPanelTest, ABadStoredBackgroundIsLoggedOnceAndLeftAsItIs) {
  struct Case {
    const char* name;
    PrefsStore::Value stored;
  };
  // Two values of the wrong type and two whole numbers that name no room background. All four must
  // end the same way: the layout's background and one log line.
  const Case cases[] = {
      {"text", std::string("beach")},
      {"fraction", 30002.5},
      {"decoration", 31001},
      {"unknown ID", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrefsStore& store = PrefsStore::Instance();
    // Each get_if gives null unless the variant holds that type, so exactly one of the three
    // setters runs per case. Narrowing to float loses nothing here, as 30002.5 fits a float
    // exactly.
    if (const int* id = std::get_if<int>(&c.stored))
      store.SetInt(DressSceneChoice::kFreeDressBackgroundKey, *id);
    if (const double* real = std::get_if<double>(&c.stored))
      store.SetFloat(DressSceneChoice::kFreeDressBackgroundKey, static_cast<float>(*real));
    if (const std::string* text = std::get_if<std::string>(&c.stored))
      store.SetString(DressSceneChoice::kFreeDressBackgroundKey, *text);
    // Capture starts after the value is stored and anew for each case, so the counts cover this
    // one opening.
    testsupport::LogCapture log;
    DressPanel* panel = Open(DressType::FreeDom, DressOpenType::Edit, 10000);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(BackgroundOf(*panel), kLayoutBackground);
    EXPECT_EQ(log.Count("stored FreeDressBackground"), 1);
    EXPECT_EQ(log.Count("is not a room background"), 1);
    // Falling back to the layout's background must not erase or overwrite the stored value.
    EXPECT_TRUE(store.TryGet(DressSceneChoice::kFreeDressBackgroundKey).has_value()) << "left as stored";
    Close();
  }
}

TEST_F(DressPanelTest, APickInALevelsPhotoModeLastsForThePhotoOnly) {
  const int picked = DressSceneChoice::OfferedBackgrounds(CommonData::Instance()).front();
  CommonData::Instance().currentSaveID = 4;
  DressPanel* panel = Open(DressType::Level, DressOpenType::Create, 4);
  ASSERT_NE(panel, nullptr);
  // Read from the level's row, to compare with once photo mode has been left.
  const std::string levelScene = CommonData::Instance().Dic_PlotLevelData.Find(4)->dressSene;
  panel->EnterPhotoMode();
  RunSeconds(0.5);
  Press(panel->FindNode("ScreenPanel/Panel/Scene"));
  ASSERT_TRUE(panel->isScenePickerOpen());
  Press(panel->FindNode("ScreenPanel/ScenePicker/Cells/Scene" + std::to_string(picked)));
  EXPECT_EQ(BackgroundOf(*panel), std::to_string(picked));
  // In free dressing the same tap writes this key; in a level's photo mode it must leave the store
  // without one.
  EXPECT_FALSE(PrefsStore::Instance().TryGet(DressSceneChoice::kFreeDressBackgroundKey).has_value());

  panel->LeavePhotoMode();
  RunSeconds(0.5);
  EXPECT_EQ(BackgroundOf(*panel), levelScene);
  EXPECT_FALSE(panel->isScenePickerOpen());
  // Zero means that nothing is picked, so leaving photo mode drops the pick itself and not just
  // the picture on screen.
  EXPECT_EQ(panel->pickedScene(), 0);
}

}  // namespace
}  // namespace atelier

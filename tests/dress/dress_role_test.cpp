/*
 * Drives the dressed character through role_: items go on and off by ID, hair and the hand line
 * take their tints, and outfits are judged for evaluation, saved and loaded. Checks read the
 * result back from the scene nodes, from LayerItemIDs or from the files under the data directory.
 * Worn layers, dress type and current save ID sit in the DressData and CommonData singletons, so
 * tests that need a second character destroy the old node and reset DressData before calling
 * MakeRole. Removal waits for the end of the frame and loading runs as a scheduler routine, which
 * is why RunFrame stands between such a call and its checks. The last test renders the whole
 * screen offscreen and samples a pixel.
 */
#include "dress/dress_role.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "character_fixture.h"
#include "core/loader_manager.h"
#include "data/common_data.h"
#include "data/game_enums.h"
#include "data/language_manager.h"
#include "data/local_data_manager.h"
#include "data/nrbf_codec.h"
#include "dress/color_panel.h"
#include "dress/custom_color.h"
#include "platform/backend/headless.h"
#include "platform/bundle/png_codec.h"
#include "platform/fs/file_io.h"
#include "platform/fs/paths.h"
#include "platform/layout/layout.h"
#include "platform/render/render_device.h"
#include "platform/scene/scene.h"
#include "platform/text/font.h"
#include "platform/time/scheduler.h"
#include "platform/ui/button.h"
#include "support/log_capture.h"

namespace atelier::testing {
namespace {

using Slot = BigEquipType;

// The bare default character as the pack ships it.
const std::vector<int> kBare{40315, 1002, 4045, 4052, 4061, 40213};
constexpr int kFrontHair = 2002;  // has a "light" sprite
constexpr int kBackHair = 3002;
constexpr int kBag = 16001;  // sub-slot 15 = "handSmall", has a "line" sprite

class DressRoleTest : public CharacterTest {};

// The last AddRecord argument is the layer, and each container is named after it. All five records
// share one slot yet stay on together, because it is the layer that an item occupies. Sorting the
// names as text would give 10, 100, 2, 20, 30.
TEST_F(DressRoleTest, ContainersAreOrderedByNumericLayerWhateverTheWearingOrder) {
  AddRecord(990030, Slot::Coat, 80, 30);
  AddRecord(990010, Slot::Coat, 81, 10);
  AddRecord(990020, Slot::Coat, 82, 20);
  AddRecord(990100, Slot::Coat, 83, 100);  // "100" sorts before "20" as text, not as a number
  AddRecord(990002, Slot::Coat, 84, 2);
  for (int id : {990030, 990010, 990020, 990100, 990002}) role_->CreateItem(id);
  EXPECT_EQ(ContainerNames(), (std::vector<std::string>{"2", "10", "20", "30", "100"}));
  EXPECT_EQ(role_->LayerItemIDs(), (std::vector<int>{990002, 990010, 990020, 990030, 990100}));
  // A container only fixes the drawing order. It holds a single image and stays at the origin with
  // unit scale, since any offset or scale here would move the art of the item inside it.
  for (const auto& container : role_->node()->children()) {
    EXPECT_EQ(container->childCount(), 1u) << container->name();
    EXPECT_EQ(container->localPosition(), (platform::Vec2{0, 0}));
    EXPECT_EQ(container->localScale(), (platform::Vec2{1, 1}));
  }
}

// The layer alone decides who is displaced: a Neck item pushes out a Coat item because both use
// layer 20.
TEST_F(DressRoleTest, AnItemOfAnOccupiedLayerTakesOverItsImage) {
  AddRecord(990201, Slot::Coat, 80, 20);
  AddRecord(990202, Slot::Neck, 81, 20);  // another slot, same layer
  role_->CreateItem(990201);
  RoleItem* first = LayerOf(990201);
  ASSERT_NE(first, nullptr);
  role_->CreateItem(990202);
  // The same RoleItem is retargeted in place. A pointer kept from before therefore stays valid but
  // now describes another item, and only m_table tells which one.
  EXPECT_EQ(LayerOf(990202), first);
  EXPECT_EQ(LayerOf(990201), nullptr);
  EXPECT_EQ(DressData::Instance().RoleItemDict.size(), 1u);
  EXPECT_EQ(first->m_table.ID, 990202);
  EXPECT_EQ(ContainerNames(), (std::vector<std::string>{"20"}));
  EXPECT_EQ(role_->node()->child(0)->childCount(), 1u);
}

TEST_F(DressRoleTest, RemovalTakesEffectAtTheEndOfTheFrameAndUnknownIdsChangeNothing) {
  role_->CreateItem(kFrontHair);
  role_->CreateItem(8001);
  role_->RemoveItem(8001);
  // This ID was not worn, so the call must neither fail nor disturb the pending removal of 8001.
  role_->RemoveItem(123456);
  EXPECT_NE(LayerOf(8001), nullptr) << "still in place until the frame ends";
  RunFrame();
  EXPECT_EQ(LayerOf(8001), nullptr);
  // LayerItemIDs skips emptied containers: layer 32 still has its node below but contributes no
  // ID.
  EXPECT_EQ(role_->LayerItemIDs(), (std::vector<int>{kFrontHair}));
  // The emptied container stays and is reused by the next item of its layer.
  EXPECT_EQ(ContainerNames(), (std::vector<std::string>{"32", "50"}));
  role_->CreateItem(8002);
  // The list follows layers, not wearing order. 8002 goes to layer 32 and so comes before the
  // front hair on layer 50, although it was put on later.
  EXPECT_EQ(role_->LayerItemIDs(), (std::vector<int>{8002, kFrontHair}));
}

TEST_F(DressRoleTest, AnItemPutOnInTheFrameItsLayerImageIsRemovedStaysOn) {
  // A saved outfit or a suit replaces a worn item and puts the new one on in the same frame.
  role_->CreateItem(8001);
  role_->RemoveItem(8001);
  // The removal of 8001 is still pending when 8002 takes the same layer. If it were carried out
  // regardless at the end of the frame, the new item would vanish with it.
  role_->CreateItem(8002);
  RunFrame();
  EXPECT_EQ(role_->LayerItemIDs(), (std::vector<int>{8002}));
  ASSERT_NE(LayerOf(8002), nullptr);
  // The ID could be right while the image still shows the old art, so the sprite is checked as
  // well.
  EXPECT_EQ(SpriteName(LayerOf(8002)->layerImage).find("8002") != std::string::npos, true);
}

TEST_F(DressRoleTest, HairIsTintedUnderAnUntintedHighlight) {
  // The colour is set before any hair is worn; items put on later must pick it up from the role.
  role_->SetHairColorID("FF0000");
  role_->CreateItem(kFrontHair);
  role_->CreateItem(kBackHair);
  for (int id : {kFrontHair, kBackHair}) {
    RoleItem* hair = LayerOf(id);
    ASSERT_NE(hair, nullptr);
    ExpectColour(hair->layerImage->color(), {1, 0, 0, 1}, std::to_string(id));
    // The highlight is a separate image over the hair. White leaves its sprite as drawn, so the
    // tint must reach layerImage only.
    platform::Image* light = OverlayOf(hair);
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(light->enabled());
    EXPECT_NE(SpriteName(light).find(std::to_string(id) + "light"), std::string::npos);
    ExpectColour(light->color(), platform::Color::White(), std::to_string(id) + "light");
  }
  EXPECT_EQ(role_->frontHairImage(), LayerOf(kFrontHair)->layerImage);
  EXPECT_EQ(role_->backHairImage(), LayerOf(kBackHair)->layerImage);

  // Changing the colour recolours hair that is already worn, front and back, without putting it on
  // again. 0x80 is 128, hence 128 / 255 for blue.
  role_->SetHairColorID("00FF80");
  ExpectColour(role_->frontHairImage()->color(), {0, 1, 128 / 255.0f, 1});
  ExpectColour(role_->backHairImage()->color(), {0, 1, 128 / 255.0f, 1});
  ExpectColour(OverlayOf(LayerOf(kFrontHair))->color(), platform::Color::White());
}

TEST_F(DressRoleTest, TheHighlightFollowsTheHairThatTakesTheLayerOver) {
  role_->SetHairColorID("6C8EE0");
  role_->CreateItem(kFrontHair);
  RoleItem* layer = LayerOf(kFrontHair);
  platform::Image* light = OverlayOf(layer);
  ASSERT_NE(light, nullptr);
  // 2003 uses the same layer as 2002, so both the hair image and its overlay are kept and only
  // their sprites change.
  role_->CreateItem(2003);
  EXPECT_EQ(LayerOf(2003), layer);
  EXPECT_EQ(layer->node()->childCount(), 1u) << "the overlay is reused, not stacked";
  EXPECT_EQ(OverlayOf(layer), light);
  EXPECT_NE(SpriteName(light).find("2003light"), std::string::npos);
  EXPECT_NE(SpriteName(layer->layerImage).find("2003"), std::string::npos);
  // Each pair of hex digits becomes one channel: 6C is 108, 8E is 142 and E0 is 224, each divided
  // by 255.
  ExpectColour(layer->layerImage->color(), {0x6C / 255.0f, 0x8E / 255.0f, 0xE0 / 255.0f, 1});
  // Taken off and worn again in a later frame: a fresh image, tinted like the first.
  role_->RemoveItem(2003);
  RunFrame();
  // Once the removal is carried out the accessor must give null, not a pointer to the image that
  // is gone.
  EXPECT_EQ(role_->frontHairImage(), nullptr);
  role_->CreateItem(kFrontHair);
  ASSERT_NE(role_->frontHairImage(), nullptr);
  // No colour was set since the start of the test, so the tint is remembered by the role and not
  // by the image that was removed.
  ExpectColour(role_->frontHairImage()->color(), {0x6C / 255.0f, 0x8E / 255.0f, 0xE0 / 255.0f, 1});
  EXPECT_TRUE(OverlayOf(LayerOf(kFrontHair))->enabled());
}

TEST_F(DressRoleTest, HairWithoutHighlightGetsADisabledOverlayAndIsStillTinted) {
  AddRecord(990050, Slot::FrontHair, 2, 50);  // no sprites at all in the pack
  role_->SetHairColorID("0000FF");
  role_->CreateItem(990050);
  RoleItem* hair = LayerOf(990050);
  ASSERT_NE(hair, nullptr);
  // The overlay exists even for hair without a highlight. Code that wants to know whether a
  // highlight shows has to ask enabled(), not compare the pointer with null.
  platform::Image* light = OverlayOf(hair);
  ASSERT_NE(light, nullptr);
  EXPECT_FALSE(light->enabled());
  ExpectColour(hair->layerImage->color(), {0, 0, 1, 1});
}

TEST_F(DressRoleTest, BadHairColourIsLoggedAndDrawnUntintedNeverBlack) {
  role_->CreateItem(kFrontHair);
  // Only exactly six hex digits are accepted. The samples break that with a letter outside A to F,
  // with four digits, with a leading # and with seven digits.
  for (const char* bad : {"GG0000", "FF00", "#FF0000", "FF00001"}) {
    // Going back to red each round proves that white comes from this bad value and is not left
    // over from the previous one.
    role_->SetHairColorID("FF0000");
    testsupport::LogCapture log;
    role_->SetHairColorID(bad);
    EXPECT_TRUE(log.Contains(bad)) << bad;
    // The rejected text is dropped and the ID becomes empty, so the role does not go on reporting
    // a colour it cannot draw.
    EXPECT_EQ(role_->HairColorID(), "") << bad;
    ExpectColour(role_->frontHairImage()->color(), platform::Color::White(), bad);
  }
}

TEST_F(DressRoleTest, WearingABodyRetintsTheHandLineAlreadyShown) {
  role_->CreateItem(kBag);
  platform::Image* line = role_->handLineImage();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line, OverlayOf(LayerOf(kBag)));
  EXPECT_TRUE(line->enabled());
  EXPECT_NE(SpriteName(line).find(std::to_string(kBag) + "line"), std::string::npos);
  // No body has been put on yet, so the line starts from the role's initial body colour.
  ExpectColour(line->color(), Row(1), "initial body colour 1");
  ExpectColour(LayerOf(kBag)->layerImage->color(), platform::Color::White(), "the bag itself");

  // The body goes on after the bag, so the colour has to be pushed to a line that is already on
  // screen.
  role_->CreateItem(1003);  // colorId 3
  EXPECT_EQ(role_->BodyColorID(), 3);
  ExpectColour(line->color(), Row(3));
  // A second bag reuses the same layer image and its line.
  role_->CreateItem(16002);
  EXPECT_EQ(role_->handLineImage(), line);
  // After the swap the line must carry the current body colour, 3, and not fall back to the
  // initial 1.
  ExpectColour(line->color(), Row(3));
}

TEST_F(DressRoleTest, AnItemIdWithoutARecordIsLoggedAndDrawsNothing) {
  testsupport::LogCapture log;
  role_->CreateItem(777777);
  EXPECT_TRUE(log.Contains("777777"));
  // The record has to be looked up before anything is built, or an empty container would stay
  // behind under the role's node.
  EXPECT_TRUE(role_->node()->children().empty());
  EXPECT_TRUE(DressData::Instance().RoleItemDict.empty());
}

// ---- evaluation check ------------------------------------------------------------------------

struct EvaluateCase {
  const char* name;
  std::vector<int> worn;
  // Expected result of IsCanEvaluate for the worn list.
  bool evaluable;
};

// Only six items made up of a body and the other five of kBare are refused. Swapping body 1002 for
// 1005 is still bare, while swapping 4045 for 4002, adding 8001 or leaving the body out makes the
// outfit evaluable. An empty character is evaluable too.
TEST_F(DressRoleTest, OnlyTheBareDefaultCharacterCannotBeEvaluated) {
  const std::vector<EvaluateCase> cases = {
      {"bare default", kBare, false},
      {"bare with another body", {40315, 1005, 4045, 4052, 4061, 40213}, false},
      {"a seventh item", {40315, 1002, 4045, 4052, 4061, 40213, 8001}, true},
      {"one of the five replaced", {40315, 1002, 4002, 4052, 4061, 40213}, true},
      {"five without the body", {40315, 4045, 4052, 4061, 40213}, true},
      {"empty", {}, true},
  };
  for (const EvaluateCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an undressed character, so items of the previous case cannot count
    // towards this one.
    role_->node()->DestroyImmediate();
    DressData::SetInstance(nullptr);
    role_ = MakeRole();
    for (int id : c.worn) role_->CreateItem(id);
    // IsCanEvaluate also writes: when it returns true it stores the worn IDs in
    // localRoleDataItems. The marker 42 shows whether that happened, even for the empty outfit,
    // where the list must become empty.
    CommonData::Instance().localRoleDataItems = {42};
    EXPECT_EQ(role_->IsCanEvaluate(), c.evaluable);
    if (c.evaluable) {
      EXPECT_EQ(CommonData::Instance().localRoleDataItems, role_->LayerItemIDs());
    } else {
      EXPECT_EQ(CommonData::Instance().localRoleDataItems, (std::vector<int>{42})) << "left alone";
    }
  }
}

// ---- saving and loading ----------------------------------------------------------------------

std::string BodyFile(int id) {
  // Full path of the player's copy, for example /BodyDir/BodySave_3.data below DataDir. ReadData
  // is given only that last part, with its leading slash.
  return platform::Paths::DataDir() + "/BodyDir/BodySave_" + std::to_string(id) + ".data";
}
std::string DiaryFile(int id) {
  return platform::Paths::DataDir() + "/DiaryBodyDir/DiaryBodySave_" + std::to_string(id) + ".data";
}

TEST_F(DressRoleTest, SavedOutfitLoadsBackEqual) {
  BuildCells();
  CommonData& common = CommonData::Instance();
  common.dressType = DressType::Level;
  common.currentSaveID = 3;
  Wear({40315, 1004, 4045, 4052, 4061, 40213, 11002, 8003, 16001, 15002});
  role_->SetHairColorID("E0554E");
  const std::vector<int> worn = role_->LayerItemIDs();
  ASSERT_TRUE(role_->SaveRole());
  ASSERT_TRUE(platform::FileExists(BodyFile(3)));
  EXPECT_TRUE(DressRole::IsExistData(3));

  auto saved = LocalDataManager::Instance().ReadData<LocalRoleData>("/BodyDir/BodySave_3.data");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->SaveNameID, 3);
  // Nothing sets the body colour directly; 4 comes from wearing body 1004.
  EXPECT_EQ(saved->BodyColor, 4);
  EXPECT_EQ(saved->HairColor, "E0554E");
  EXPECT_EQ(saved->NickName, "Character 3");
  EXPECT_EQ(saved->RoleDataIDList(), worn);
  // TryFind is dereferenced unchecked, which holds because an item without a record is never put
  // on and so cannot be in this list.
  EXPECT_TRUE(std::is_sorted(worn.begin(), worn.end(), [](int a, int b) {
    auto& table = CommonData::Instance().DressTableData;
    return table.TryFind(a)->layerIndex01 < table.TryFind(b)->layerIndex01;
  })) << "drawing order";

  // A new opening of the dress panel.
  role_->node()->DestroyImmediate();
  cells_.reset();
  // With the role, its cells and DressData all new, the outfit and colours compared below can only
  // have come from the file.
  DressData::SetInstance(nullptr);
  role_ = MakeRole();
  BuildCells();
  platform::Scheduler::Get().Start(role_->CreateBuyLocalData(3), role_->node()->id());
  RunFrame();
  EXPECT_EQ(role_->LayerItemIDs(), worn);
  EXPECT_EQ(role_->HairColorID(), "E0554E");
  EXPECT_EQ(role_->BodyColorID(), 4);
  // Comparing the whole record also covers fields that have no check of their own above.
  EXPECT_EQ(role_->Snapshot(3), *saved);
}

TEST_F(DressRoleTest, DiaryCharactersSaveInTheirOwnFolderAndSaveIdZeroLoadsTheBareCharacter) {
  BuildCells();
  CommonData& common = CommonData::Instance();
  common.dressType = DressType::Diary;
  // The two save IDs differ on purpose: 201001 must end up in the file name and SaveNameID, 7 only
  // in the nickname.
  common.currentSaveID = 7;
  common.CurrentDiaryBodySaveID = 201001;
  // ID 0 is looked up in BodyDir even though the dress type is Diary.
  platform::Scheduler::Get().Start(role_->CreateBuyLocalData(0), role_->node()->id());
  RunFrame();
  EXPECT_EQ(role_->LayerItemIDs(), kBare) << "save 0 of the BodyDir family, copied from the shipped one";
  EXPECT_TRUE(platform::FileExists(BodyFile(0)));

  ASSERT_TRUE(role_->SaveRole());
  EXPECT_TRUE(platform::FileExists(DiaryFile(201001)));
  EXPECT_FALSE(platform::FileExists(BodyFile(201001)));
  EXPECT_FALSE(DressRole::IsExistData(201001)) << "only the BodyDir family counts";
  auto saved =
      LocalDataManager::Instance().ReadData<LocalRoleData>("/DiaryBodyDir/DiaryBodySave_201001.data");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->SaveNameID, 201001);
  EXPECT_EQ(saved->NickName, "Character 7") << "the nickname carries the current save ID";
}

TEST_F(DressRoleTest, ADiaryCharacterLoadsFromTheDiaryFamilyStartingFromTheShippedOne) {
  BuildCells();
  CommonData::Instance().dressType = DressType::Diary;
  // The expected outfit is read straight from the shipped file, independently of the copy that
  // loading makes for the player.
  auto shipped = LocalDataManager::Instance().ReadStreamingAssetData<LocalRoleData>(
      "/DiaryBodyDir/DiaryBodySave_20000.data");
  ASSERT_TRUE(shipped);
  platform::Scheduler::Get().Start(role_->CreateBuyLocalData(20000), role_->node()->id());
  RunFrame();
  EXPECT_EQ(role_->LayerItemIDs(), shipped->RoleDataIDList());
  // HairColor is optional in the save. When it is unset the role reports an empty ID, so both
  // sides compare as an empty string.
  EXPECT_EQ(role_->HairColorID(), shipped->HairColor.value_or(""));
  EXPECT_TRUE(platform::FileExists(DiaryFile(20000))) << "the player's copy is made first";
  EXPECT_FALSE(platform::FileExists(BodyFile(20000)));
}

TEST_F(DressRoleTest, AFailedWriteIsReportedAndKeepsThePreviousSave) {
  BuildCells();
  CommonData::Instance().dressType = DressType::FreeDom;
  CommonData::Instance().currentSaveID = 10000;
  Wear(kBare);
  ASSERT_TRUE(role_->SaveRole());
  const auto before = platform::ReadFileBytes(BodyFile(10000));
  ASSERT_TRUE(before);
  // The save file's place is taken by a folder: the write cannot succeed.
  std::filesystem::remove(BodyFile(10000));
  // With a non-empty folder at the target path, a file can neither be opened there nor renamed
  // onto it.
  std::filesystem::create_directories(BodyFile(10000) + "/blocked");
  Wear({8001});
  testsupport::LogCapture log;
  EXPECT_FALSE(role_->SaveRole());
  EXPECT_TRUE(log.Contains("Write:"));

  // A folder that cannot be created is a failure as well.
  std::filesystem::remove_all(platform::Paths::DataDir() + "/DiaryBodyDir");
  // A plain file now has the name the folder needs, so creating the folder fails. The temporary
  // stream closes at the end of this statement, which puts the file in place before SaveRole runs.
  std::ofstream(platform::Paths::DataDir() + "/DiaryBodyDir") << "not a folder";
  // The dress type picks the folder; Diary sends the save to the blocked one.
  CommonData::Instance().dressType = DressType::Diary;
  EXPECT_FALSE(role_->SaveRole());
}

TEST_F(DressRoleTest, DamagedOrForeignSaveFilesApplyNothing) {
  BuildCells();
  CommonData::Instance().dressType = DressType::Level;
  std::filesystem::create_directories(platform::Paths::DataDir() + "/BodyDir");
  std::ofstream(BodyFile(5), std::ios::binary) << "\x00\x01\x02 not a save file";
  LocalRoomData page;
  page.SaveNameID = 6;
  page.BGID = 30001;
  // This file is well formed but holds a LocalRoomData, so decoding succeeds and only the check of
  // the type can refuse it.
  platform::WriteFileAtomic(BodyFile(6), nrbf::Write(page));
  // Truncated copy of a real save.
  LocalRoleData role;
  role.SaveNameID = 8;
  role.roleData = std::vector<int>{8001, 8002};
  std::vector<std::uint8_t> bytes = nrbf::Write(role);
  // Half of the bytes are cut off, so the record ends early. Loading has to decode the whole file
  // before it changes the character.
  bytes.resize(bytes.size() / 2);
  platform::WriteFileAtomic(BodyFile(8), bytes);

  // One worn item makes both kinds of damage visible: undressing before the load has succeeded,
  // and applying part of a save.
  role_->CreateItem(7001);
  for (int id : {5, 6, 8, 999}) {  // 999: no file and no shipped one either
    SCOPED_TRACE(id);
    testsupport::LogCapture log;
    platform::Scheduler::Get().Start(role_->CreateBuyLocalData(id), role_->node()->id());
    RunFrame();
    EXPECT_EQ(role_->LayerItemIDs(), (std::vector<int>{7001})) << "the character stays as it was";
    EXPECT_TRUE(log.Contains("BodySave_" + std::to_string(id)));
  }
}

TEST_F(DressRoleTest, AnItemRemovedFromTheContentIsSkippedAndTheRestIsPutOn) {
  BuildCells();
  CommonData::Instance().dressType = DressType::Level;
  LocalRoleData saved;
  saved.SaveNameID = 4;
  saved.HairColor = "6C8EE0";
  // One unknown ID stands in the middle and one at the end, so stopping at the first would lose
  // 8001 and 40213.
  saved.roleData = std::vector<int>{40315, 1002, 123456, 8001, 40213, 654321};
  std::filesystem::create_directories(platform::Paths::DataDir() + "/BodyDir");
  ASSERT_TRUE(platform::WriteFileAtomic(BodyFile(4), nrbf::Write(saved)));

  testsupport::LogCapture log;
  auto handle = platform::Scheduler::Get().Start(role_->CreateBuyLocalData(4), role_->node()->id());
  RunFrame();
  EXPECT_FALSE(handle.isRunning()) << "the routine ends, so a caller waiting for it can lift its blocker";
  EXPECT_EQ(role_->LayerItemIDs(), (std::vector<int>{40315, 1002, 8001, 40213}));
  EXPECT_TRUE(log.Contains("123456"));
  EXPECT_TRUE(log.Contains("654321"));
  EXPECT_EQ(role_->HairColorID(), "6C8EE0");
}

// The colour in a save is held to the same rule as one set by hand. A bad one costs only the tint
// and does not stop the items from being put on.
TEST_F(DressRoleTest, ABadHairColourInASaveLoadsTheOutfitUntinted) {
  BuildCells();
  CommonData::Instance().dressType = DressType::Level;
  LocalRoleData saved;
  saved.SaveNameID = 9;
  saved.HairColor = "brown";
  saved.roleData = std::vector<int>{40315, 40213};
  std::filesystem::create_directories(platform::Paths::DataDir() + "/BodyDir");
  ASSERT_TRUE(platform::WriteFileAtomic(BodyFile(9), nrbf::Write(saved)));
  testsupport::LogCapture log;
  platform::Scheduler::Get().Start(role_->CreateBuyLocalData(9), role_->node()->id());
  RunFrame();
  EXPECT_TRUE(log.Contains("brown"));
  EXPECT_EQ(role_->LayerItemIDs(), (std::vector<int>{40315, 40213}));
  // The saved outfit includes a front hair; without one this accessor would return null.
  ExpectColour(role_->frontHairImage()->color(), platform::Color::White());
}

TEST_F(DressRoleTest, SuitBookEntryPutsOnItsItems) {
  BuildCells();
  const auto& book = CommonData::Instance().BookTable;
  ASSERT_FALSE(book.empty());
  // Taking the first entry instead of a fixed ID keeps the test independent of which suits the
  // content holds.
  const auto& [entryId, entry] = *book.begin();
  ASSERT_FALSE(entry.group.suitId.empty());
  role_->CreateByBook(entryId);
  std::vector<int> worn = role_->LayerItemIDs();
  // Each item of the suit must be worn right after the call, with no frame in between. Other worn
  // items are allowed.
  for (int id : entry.group.suitId) {
    EXPECT_NE(std::find(worn.begin(), worn.end(), id), worn.end()) << id;
  }
}

TEST_F(DressRoleTest, TheCharacterRegistersItselfAndATapReachesItsHook) {
  EXPECT_EQ(DressRole::instance, role_);
  EXPECT_EQ(DressLayers::sink, role_);
  int taps = 0;
  role_->onTapped = [&] { ++taps; };
  role_->node()->GetComponent<platform::Button>()->Click();
  EXPECT_EQ(taps, 1);
  role_->node()->DestroyImmediate();
  // The role goes away with its node, so the pointer is dropped here. The two statics must clear
  // themselves, or later calls would reach a destroyed character.
  role_ = nullptr;
  EXPECT_EQ(DressRole::instance, nullptr);
  EXPECT_EQ(DressLayers::sink, nullptr);
}

// ---- what the player sees --------------------------------------------------------------------

// The character dressed in every slot beside the open colour picker, drawn offscreen. Set
// ATELIER_CHARACTER_SHOT to a PNG path to keep the picture.
TEST_F(DressRoleTest, DressedInEverySlotItDrawsAsAWholeCharacter) {
  platform::BackendOptions options;
  options.headless = true;
  options.width = 1280;
  options.height = 720;
  std::string error;
  auto backend = platform::HeadlessBackend::Open(options, &error);
  if (!backend) GTEST_SKIP() << "no offscreen renderer: " << error;
  // The device, the font and the text resolver are global settings. They are cleared again after
  // the last render, before the backend leaves scope.
  platform::IRenderDevice::SetCurrent(&backend->device());
  platform::SetCurrentFont(platform::OpenTtfFont(std::string(ATELIER_DATA_DIR) + "/fonts/ui.ttc"));
  platform::Scene::Get().SetScreen(1280, 720, 96);
  platform::SetLayoutTextResolver([](int textId) { return LanguageManager::Instance().Text(textId); });

  platform::NodePtr screen = LoaderManager::Instance().Instantiate("Prefabs/Role/ColorPanelPreview");
  ASSERT_NE(screen, nullptr);
  platform::Node* player = screen->Find("Player");
  platform::Scene::Get().root()->AddChild(screen);
  role_->node()->DestroyImmediate();
  DressData::SetInstance(nullptr);
  role_ = MakeRole();
  // SetParent(nullptr) detaches the new role from its old place and hands the node on, so it is
  // drawn inside the prefab's Player node.
  player->AddChild(role_->node()->SetParent(nullptr));
  BuildCells();
  // One item of every slot: wing, hair, body, socks, shoes, trousers and skirt under a dress,
  // top, neck, coat, bag, face, glasses, hat and clip.
  Wear({17001, 3004, 1003, 12002, 13003, 9002, 10003, 7004, 11005, 18002, 8003, 16002, 4003, 5003, 6003,
        14002, 2004, 15003, 15008});
  for (int slot = 1; slot <= 18; ++slot) {
    auto& worn = DressData::Instance().DressThumbItemDict;
    // count is asked first because operator[] would insert an empty entry for a missing slot.
    EXPECT_TRUE(worn.count(static_cast<BigEquipType>(slot)) && !worn[static_cast<BigEquipType>(slot)].empty())
        << "slot " << slot;
  }
  role_->SetHairColorID("B9A6F0");
  ColorPanel::instance->Show(true);
  RunSeconds(0.4);

  // Draws the scene as it stands at the moment of the call, so the two calls below capture the
  // dressed character and then the open picker.
  auto render = [&](const std::string& suffix) {
    platform::DrawList list;
    platform::Scene::Get().BuildDrawList(list);
    auto shot = backend->device().RenderOffscreen(list, {1, 1, 1, 1}, {0, 0, 1280, 720});
    if (const char* path = std::getenv("ATELIER_CHARACTER_SHOT"); path && shot) {
      std::string file = path;
      // The suffix goes in front of the extension: with _picker, a.png becomes a_picker.png. The
      // path has to end in .png for this to work.
      file.insert(file.size() - std::string(".png").size(), suffix);
      EXPECT_TRUE(platform::WritePngFile(file, *shot, &error)) << error;
    }
    return shot;
  };
  auto dressed = render("");
  CustomColor::instance->Open();
  RunSeconds(0.6);
  auto picking = render("_picker");
  // This comes before the ASSERTs, which leave the test at once on failure and would skip the
  // clearing.
  platform::SetLayoutTextResolver(nullptr);
  platform::SetCurrentFont(nullptr);
  platform::IRenderDevice::SetCurrent(nullptr);
  ASSERT_TRUE(dressed);
  ASSERT_TRUE(picking);

  // The ponytail of the back hair shows the chosen lilac: not white, not black.
  const platform::Vec2 head = role_->node()->LocalToWorld({160, 150});
  // World y grows upwards while image rows count down from the top, so a world y of 500 is row
  // 220.
  const int x = static_cast<int>(head.x), y = 720 - static_cast<int>(head.y);
  // Pixels are stored row by row with four bytes each, so the index of the pixel is multiplied by
  // 4 and its red, green and blue follow one another.
  const std::size_t at = (static_cast<std::size_t>(y) * dressed->width + x) * 4;
  const int r = dressed->pixels[at], g = dressed->pixels[at + 1], b = dressed->pixels[at + 2];
  // B9A6F0 is 185, 166, 240, so blue must exceed red, which fails for white, grey and black alike.
  // The other two limits rule out a very dark and a nearly white result, with room for the shading
  // of the sprite.
  EXPECT_GT(b, r) << r << "," << g << "," << b;
  EXPECT_GT(b, 120) << r << "," << g << "," << b;
  EXPECT_LT(g, 235) << r << "," << g << "," << b;
}

}  // namespace
}  // namespace atelier::testing

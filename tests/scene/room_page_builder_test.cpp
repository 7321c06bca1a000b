// The saved-record mapping: a page with every element kind saved to its file and rebuilt keeps
// every field, in order; records that cannot be built are left out and logged.
#include "scene/room_page_builder.h"

#include <gtest/gtest.h>

#include "data/local_data_manager.h"
#include "platform/fs/file_io.h"
#include "platform/ui/text.h"
#include "room_fixture.h"
#include "scene/room_move_item.h"
#include "support/log_capture.h"

namespace atelier {
namespace {

using testing::RoomTest;
using testsupport::RunFrame;

// Makes one saved record. A Body record carries its id in SaveNameID, the save number of a
// character file, and the other kinds carry theirs in ID; the field not used keeps its default.
LocalRoomDataItem Item(RoomMoveType type, int id, float x, float y, float scale, float rotate, bool turn) {
  LocalRoomDataItem item;
  item.type = type;
  (type == RoomMoveType::Body ? item.SaveNameID : item.ID) = id;
  item.posX = x;
  item.posY = y;
  item.scale = scale;
  item.rotateZ = rotate;
  item.isTurn = turn;
  return item;
}

// Five records of different kinds, in stacking order, with mixed mirroring. The rotations of 350
// and 181.25 lie past half a turn, so a rotation that came back as -10 would show up.
LocalRoomData EveryKind() {
  LocalRoomData page;
  page.SaveNameID = 301234;
  page.BGID = 30005;
  page.localRoomDataItems->push_back(Item(RoomMoveType::Decorate, 31001, -520, 240, 1.2f, 0, false));
  page.localRoomDataItems->push_back(Item(RoomMoveType::Body, 200001, 10, -40, 0.85f, 350, true));
  LocalRoomDataItem bubble = Item(RoomMoveType::Chat, 32003, 330, 260, 1.1f, 12.5f, true);
  bubble.Text = "Hello, diary!";
  bubble.htmlColorValue = "E0554EFF";
  page.localRoomDataItems->push_back(bubble);
  page.localRoomDataItems->push_back(Item(RoomMoveType::Word, 33002, -360, -330, 0.7f, 90, false));
  page.localRoomDataItems->push_back(Item(RoomMoveType::Note, 34001, 600, 300, 1.4f, 181.25f, true));
  return page;
}

// ASSERT_EQ returns from this helper when the sizes differ, before the loop can index past the
// shorter list; the calling test goes on.
void ExpectSameItems(const LocalRoomData& got, const LocalRoomData& want) {
  ASSERT_EQ(got.localRoomDataItems->size(), want.localRoomDataItems->size());
  EXPECT_EQ(got.BGID, want.BGID);
  EXPECT_EQ(got.SaveNameID, want.SaveNameID);
  for (std::size_t i = 0; i < got.localRoomDataItems->size(); ++i) {
    const LocalRoomDataItem& g = (*got.localRoomDataItems)[i];
    const LocalRoomDataItem& w = (*want.localRoomDataItems)[i];
    const std::string where = "element " + std::to_string(i);
    EXPECT_EQ(g.type, w.type) << where;
    EXPECT_EQ(g.SaveNameID, w.SaveNameID) << where;
    EXPECT_EQ(g.ID, w.ID) << where;
    EXPECT_NEAR(g.posX, w.posX, 1e-3f) << where;
    EXPECT_NEAR(g.posY, w.posY, 1e-3f) << where;
    EXPECT_NEAR(g.scale, w.scale, 1e-5f) << where;
    // Mirrored nodes have a negative x scale, but the record keeps scale positive and the
    // mirroring in isTurn alone.
    EXPECT_GT(g.scale, 0) << where;
    EXPECT_NEAR(g.rotateZ, w.rotateZ, 1e-3f) << where;
    EXPECT_EQ(g.isTurn, w.isTurn) << where;
    // A missing text and an empty one count as the same, so elements without text pass with
    // either.
    EXPECT_EQ(g.Text.value_or(""), w.Text.value_or("")) << where;
    EXPECT_EQ(g.htmlColorValue.value_or(""), w.htmlColorValue.value_or("")) << where;
  }
}

TEST_F(RoomTest, EveryElementKindSurvivesSavingAndRebuildingFieldForField) {
  // The Body record names character 200001, and without its file in the player folder that record
  // would be left out.
  ShipCharacter(200001);
  const LocalRoomData page = EveryKind();
  RoomPageBuild built = RoomPageBuilder::BuildPage(page, *content_, ElementInput::Interactive);
  EXPECT_EQ(built.RoleCount, 1);
  EXPECT_EQ(built.PropCount, 4);
  ASSERT_EQ(built.elements.size(), 5u);
  // Mirrored elements are mirrored by Turn: negative x scale, the handles turned back.
  RoomMoveItem* character = built.elements[1];
  EXPECT_EQ(character->node()->name(), kRoomRoleNodeName);
  EXPECT_LT(character->node()->localScale().x, 0);
  EXPECT_EQ(character->node()->Find("Btn")->localScale().x, -1);
  RoomMoveItem* bubble = built.elements[2];
  EXPECT_EQ(bubble->node()->Find("InputField/Text")->localScale().x, -1);
  EXPECT_EQ(bubble->node()->Find("InputField/Text")->GetComponent<platform::Text>()->text(), "Hello, diary!");

  const LocalRoomData saved = RoomPageBuilder::Snapshot(*content_, page.SaveNameID, page.BGID);
  ExpectSameItems(saved, page);

  ASSERT_TRUE(platform::CreateDirectories(data_.str() + "/DiaryDir"));
  ASSERT_TRUE(LocalDataManager::Instance().SaveData(saved, "/DiaryDir/DiarySave_"));
  std::optional<LocalRoomData> read =
      LocalDataManager::Instance().ReadData<LocalRoomData>("DiaryDir/DiarySave_301234.data");
  ASSERT_TRUE(read.has_value());
  // The frame lets the destroyed elements leave the page before the rebuild; old ones still among
  // the children could turn up in the second snapshot.
  for (const platform::NodePtr& child : content_->children()) child->Destroy();
  RunFrame();
  RoomPageBuilder::BuildPage(*read, *content_, ElementInput::Interactive);
  // Compared with the original page and not with the first snapshot, so small losses cannot add up
  // unseen over the two round trips.
  ExpectSameItems(RoomPageBuilder::Snapshot(*content_, read->SaveNameID, read->BGID), page);
}

TEST_F(RoomTest, StackingOrderIsTheChildOrder) {
  RoomMoveItem* a = Sticker(31001);
  RoomMoveItem* b = Sticker(31002);
  RoomMoveItem* c = Sticker(31003);
  a->ChangeSetLine();  // To the front.
  const LocalRoomData saved = RoomPageBuilder::Snapshot(*content_, 1, 30001);
  // Selecting the first sticker moves it behind the other two in the child list, so the order a,
  // b, c is saved as b, c, a.
  ASSERT_EQ(saved.localRoomDataItems->size(), 3u);
  EXPECT_EQ((*saved.localRoomDataItems)[0].ID, b->SaveDataID);
  EXPECT_EQ((*saved.localRoomDataItems)[1].ID, c->SaveDataID);
  EXPECT_EQ((*saved.localRoomDataItems)[2].ID, 31001);
}

TEST_F(RoomTest, RecordsThatCannotBeBuiltAreLeftOutAndLogged) {
  LocalRoomData page;
  page.localRoomDataItems->push_back(Item(RoomMoveType::Body, 209999, 0, 0, 1, 0, false));  // No file.
  // Bg is a member of the enum but not an element that can be built, so it is reported as unknown
  // kind 2, just like the made-up 42.
  page.localRoomDataItems->push_back(Item(RoomMoveType::Bg, 30002, 0, 0, 1, 0, false));
  page.localRoomDataItems->push_back(Item(static_cast<RoomMoveType>(42), 1, 0, 0, 1, 0, false));
  LocalRoomDataItem badColour = Item(RoomMoveType::Chat, 32001, 0, 0, 1, 0, false);
  badColour.htmlColorValue = "not a colour";
  page.localRoomDataItems->push_back(badColour);
  testsupport::LogCapture log;
  RoomPageBuild built = RoomPageBuilder::BuildPage(page, *content_, ElementInput::Interactive);
  EXPECT_EQ(built.RoleCount, 0);
  // Only the Chat record counts: an unreadable colour is logged but does not cost the bubble its
  // place.
  EXPECT_EQ(built.PropCount, 1);
  EXPECT_TRUE(log.Contains("diary character 209999 is gone or unreadable"));
  EXPECT_TRUE(log.Contains("unknown kind 2"));
  EXPECT_TRUE(log.Contains("unknown kind 42"));
  EXPECT_TRUE(log.Contains("\"not a colour\" is not a colour"));
}

TEST_F(RoomTest, ReadOnlyPagesTakeNoInput) {
  LocalRoomData page;
  page.localRoomDataItems->push_back(Item(RoomMoveType::Decorate, 31001, 0, 0, 1, 0, false));
  RoomPageBuild built = RoomPageBuilder::BuildPage(page, *content_, ElementInput::ReadOnly);
  ASSERT_EQ(built.elements.size(), 1u);
  RunFrame();
  const platform::Vec2 at = built.elements[0]->node()->worldPosition();
  // The same kind of drag moves an interactive element, so an unchanged position and an empty
  // selection come from ReadOnly.
  Drag(at, at + platform::Vec2(100, 100));
  EXPECT_EQ(built.elements[0]->node()->worldPosition(), at);
  EXPECT_EQ(RoomItemMgr::Instance().CurrentMoveItem, nullptr);
}

}  // namespace
}  // namespace atelier

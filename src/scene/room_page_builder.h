// Builds the nodes of a diary page from its saved record, and the record from the nodes: the one
// mapping between page elements and LocalRoomDataItem that the page editor and the diary book
// share. No input is needed to build; with ElementInput::ReadOnly the elements take none.
//
//   RoomPageBuild built = RoomPageBuilder::BuildPage(*page, *content, ElementInput::ReadOnly);
//   RoomPageBuilder::ShowBackground(bgImage, page->BGID);
//
// Record → element (and back on saving):
//   type            the element kind; selects the layout ("Prefabs/Room/RoomItem" for Decorate,
//                   Word and Note, "Prefabs/Room/RoomChatItem" for Chat, "Prefabs/Role/RoomRole"
//                   for Body); other values are skipped
//   SaveNameID      Body: the diary character drawn ("DiaryBodySave_<id>.data"); a character
//                   whose file is gone or unreadable is skipped (logged)
//   ID              other kinds: the sprite named by the ID in decimal
//   posX, posY      anchored position (saved from the local position; the layouts make them equal)
//   scale           uniform local scale (saved from y: mirroring negates only x)
//   rotateZ         rotation in degrees, saved in [0, 360)
//   isTurn          mirrored by Turn once, after the scale is set
//   Text            Chat: the bubble's text
//   htmlColorValue  Chat: the text colour RRGGBBAA; left as the layout has it when empty
// Elements are built and saved in child order, back to front, so the stacking survives.
#pragma once

#include <optional>
#include <vector>

#include "data/save_records.h"
#include "platform/scene/node.h"

namespace platform {
class Image;
}

namespace atelier {

class RoomMoveItem;

enum class ElementInput { Interactive, ReadOnly };

// Node names of the three element layouts once on a page.
inline constexpr const char* kRoomItemNodeName = "RoomItem(Clone)";
inline constexpr const char* kRoomChatItemNodeName = "RoomChatItem(Clone)";
inline constexpr const char* kRoomRoleNodeName = "RoomRole(Clone)";

struct RoomPageBuild {
  int RoleCount = 0;                    // Characters built.
  int PropCount = 0;                    // Other elements built.
  std::vector<RoomMoveItem*> elements;  // In child order.
};

class RoomPageBuilder {
 public:
  // Every element of `page`, in order, appended under `content`. Limits are not tested.
  static RoomPageBuild BuildPage(const LocalRoomData& page, platform::Node& content, ElementInput input);
  // One element from a record as the last child of `content`; null when the record is skipped.
  static RoomMoveItem* CreateElement(const LocalRoomDataItem& record, platform::Node& content,
                                     ElementInput input);

  // A fresh catalogue element (Decorate, Word, Note or Chat with its text margins) at the
  // layout's place; null for other kinds or without the layout.
  static RoomMoveItem* NewElement(RoomMoveType type, int id, platform::Node& content);
  // A fresh character element drawing `role`, with the given save ID.
  static RoomMoveItem* NewCharacter(const std::optional<LocalRoleData>& role, int saveNameId,
                                    platform::Node& content);

  // The record of one element / of the whole page (every RoomMoveItem child, back to front).
  static LocalRoomDataItem RecordOf(RoomMoveItem& element);
  static LocalRoomData Snapshot(const platform::Node& content, int saveNameId, int bgid);

  // The background sprite named by `bgid` on `image` (nothing when it has no such picture).
  static void ShowBackground(platform::Image* image, int bgid);

  // The text margins of bubble `id` ("Table/deploy_chat") on its text and placeholder.
  static void ApplyChatMargins(platform::Node& bubble, int id);
};

}  // namespace atelier

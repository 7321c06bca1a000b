/*
 * Turns saved page records into live nodes under a content node and reads such nodes back into
 * records, holding no state of its own. BuildPage hands the records to CreateElement, which has
 * NewElement or NewCharacter make the node for the kind, then places it, fills in a bubble's text
 * and colour, mirrors it and last of all switches input off. A record that cannot be built gives
 * null and is passed over, so one bad element does not cost the rest of the page. Snapshot and
 * RecordOf go the other way, so a field changed in one direction has to change in the other or it
 * is lost on the next save and load.
 */
#include "scene/room_page_builder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/assets_path.h"
#include "core/loader_manager.h"
#include "data/common_data.h"
#include "dress/html_colour.h"
#include "platform/log.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "scene/room_move_item.h"
#include "scene/room_role.h"

namespace atelier {
namespace {

// Null without a loader manager or loader. NewElement hands a null picture straight on and still
// returns the element; ShowBackground tests for it and keeps the old picture.
platform::SpritePtr ElementSprite(int id) {
  ILoader* loader = LoaderManager::HasInstance() ? LoaderManager::Instance().loader.get() : nullptr;
  return loader ? loader->GetABSprite(std::to_string(id)) : nullptr;
}

// A new element from `layout` under `content`, named as a page names it.
RoomMoveItem* Instantiate(const char* layout, const char* name, platform::Node& content) {
  platform::NodePtr made = LoaderManager::Instance().Instantiate(layout);
  if (!made) return nullptr;
  // Fetched while `made` still holds the node: once it is moved into `content` below, it can no
  // longer be used to reach the component. Both failure returns come before AddChild, so a faulty
  // layout never shows up on the page.
  RoomMoveItem* item = made->GetComponent<RoomMoveItem>();
  if (item == nullptr) {
    platform::Log(std::string("Room page: layout ") + layout + " has no RoomMoveItem");
    return nullptr;
  }
  made->SetName(name);
  content.AddChild(std::move(made));
  return item;
}

// Null when the element has no "InputField/Text" child or that child has no text component, so
// callers test it.
platform::Text* BubbleTextWidget(RoomMoveItem& item) {
  platform::Node* text = item.node()->Find("InputField/Text");
  return text ? text->GetComponent<platform::Text>() : nullptr;
}

// Clamping first keeps the result in 0 to 255, which two hex digits can hold. Rounding is to the
// nearest step: 0.5 gives 127.5 and so 128.
int Channel(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Eight digits and the terminator fill the buffer exactly. Opaque red gives "FF0000FF", without
// the "#" that CreateElement puts in front before parsing.
std::string ColourDigitsWithAlpha(platform::Color c) {
  char digits[9];
  std::snprintf(digits, sizeof digits, "%02X%02X%02X%02X", Channel(c.r), Channel(c.g), Channel(c.b),
                Channel(c.a));
  return digits;
}

// fmod keeps the sign of its argument, so negative angles are lifted by a full turn: -90 becomes
// 270, while 725 becomes 5 and 360 becomes 0.
float NormalisedDegrees(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 360.0f) r = 0;  // -0.00001 wraps up to exactly 360 in float.
  return r;
}

// The scale is one positive-or-as-saved number for both axes and overwrites any mirroring already
// on the node, so CreateElement calls Turn after this and not before.
void PlaceAsRecorded(RoomMoveItem& item, const LocalRoomDataItem& record) {
  platform::Node& node = *item.node();
  node.SetAnchoredPosition({record.posX, record.posY});
  node.SetLocalScale(record.scale);
  node.SetLocalRotation(record.rotateZ);
}

}  // namespace

// A bubble with no row in the table keeps the margins its layout came with.
void RoomPageBuilder::ApplyChatMargins(platform::Node& bubble, int id) {
  const ChatPos* pos = CommonData::Instance().IDc_ChatPos.TryFind(id);
  if (pos == nullptr) {
    platform::Log("Room page: no text margins for speech bubble " + std::to_string(id));
    return;
  }
  for (const char* path : {"InputField/Text", "InputField/Placeholder"}) {
    platform::Node* text = bubble.Find(path);
    if (text == nullptr) continue;
    // Stretched over the bubble: lower-left offset (left, bottom), upper-right (-right, -top).
    text->SetAnchors({0, 0}, {1, 1});
    const platform::Vec2 pivot = text->pivot();
    const platform::Vec2 offsetMin{pos->left, pos->bottom};
    const platform::Vec2 offsetMax{-pos->right, -pos->top};
    // The anchors stretch, so the size is relative to the bubble and normally negative. With left
    // 10, right 20, bottom 5, top 15 and a centred pivot, offsetMin is (10, 5) and offsetMax (-20,
    // -15); the size is (-30, -20) and the position (10 - 15, 5 - 10) = (-5, -5).
    const platform::Vec2 size = offsetMax - offsetMin;
    text->SetSizeDelta(size);
    text->SetAnchoredPosition({offsetMin.x + size.x * pivot.x, offsetMin.y + size.y * pivot.y});
  }
}

RoomMoveItem* RoomPageBuilder::NewElement(RoomMoveType type, int id, platform::Node& content) {
  RoomMoveItem* item = nullptr;
  switch (type) {
    case RoomMoveType::Decorate:
    case RoomMoveType::Word:
    case RoomMoveType::Note:
      item = Instantiate(AssetsPath::RoomItem, kRoomItemNodeName, content);
      break;
    case RoomMoveType::Chat:
      item = Instantiate(AssetsPath::RoomChatItem, kRoomChatItemNodeName, content);
      if (item != nullptr) ApplyChatMargins(*item->node(), id);
      break;
    default:
      return nullptr;
  }
  if (item == nullptr) return nullptr;
  // RecordOf reads these two fields back. An element left at the default kind None would be saved
  // as such, and CreateElement would then leave it out.
  item->moveType = type;
  item->SaveDataID = id;
  item->SetSprite(ElementSprite(id));
  return item;
}

// Here the ID is that of the saved character, not of a sprite, so no picture is set: the drawing
// comes from the layout's RoomRole. A layout without that component still yields an element.
RoomMoveItem* RoomPageBuilder::NewCharacter(const std::optional<LocalRoleData>& role, int saveNameId,
                                            platform::Node& content) {
  RoomMoveItem* item = Instantiate(AssetsPath::RoomRole, kRoomRoleNodeName, content);
  if (item == nullptr) return nullptr;
  if (RoomRole* drawer = item->node()->GetComponent<RoomRole>()) drawer->CreateRole(role);
  item->moveType = RoomMoveType::Body;
  item->SaveDataID = saveNameId;
  return item;
}

RoomMoveItem* RoomPageBuilder::CreateElement(const LocalRoomDataItem& record, platform::Node& content,
                                             ElementInput input) {
  RoomMoveItem* item = nullptr;
  switch (record.type) {
    case RoomMoveType::Body: {
      // The character is read before any node is made, so a missing one leaves nothing behind on
      // the page.
      std::optional<LocalRoleData> role = ReadDiaryCharacter(record.SaveNameID);
      if (!role) {
        platform::Log("Room page: diary character " + std::to_string(record.SaveNameID) +
                      " is gone or unreadable; its element is left out");
        return nullptr;
      }
      item = NewCharacter(role, record.SaveNameID, content);
      if (item == nullptr) return nullptr;
      PlaceAsRecorded(*item, record);
      break;
    }
    case RoomMoveType::Decorate:
    case RoomMoveType::Word:
    case RoomMoveType::Note:
      item = NewElement(record.type, record.ID, content);
      if (item == nullptr) return nullptr;
      PlaceAsRecorded(*item, record);
      break;
    case RoomMoveType::Chat: {
      item = NewElement(record.type, record.ID, content);
      if (item == nullptr) return nullptr;
      PlaceAsRecorded(*item, record);
      item->SetText(record.Text.value_or(""));
      const std::string colour = record.htmlColorValue.value_or("");
      if (!colour.empty()) {
        std::optional<platform::Color> parsed = ParseHtmlColour("#" + colour);
        platform::Text* text = BubbleTextWidget(*item);
        // Three outcomes: a good colour is applied, a bad one is logged and the layout's colour
        // stays, and a good colour on a bubble without a text widget is dropped silently.
        if (parsed && text != nullptr) {
          text->SetColor(*parsed);
        } else if (!parsed) {
          platform::Log("Room page: speech bubble text colour \"" + colour +
                        "\" is not a colour; left as it is");
        }
      }
      break;
    }
    default:
      platform::Log("Room page: element of unknown kind " + std::to_string(static_cast<int>(record.type)) +
                    " left out");
      return nullptr;
  }
  // Turn also keeps a bubble's text readable.
  if (record.isTurn) item->Turn();
  // Set outright from the record, so the flag ends up as saved whatever value Turn left in it.
  item->isTurn = record.isTurn;
  if (input == ElementInput::ReadOnly) item->SetEnabled(false);
  return item;
}

RoomPageBuild RoomPageBuilder::BuildPage(const LocalRoomData& page, platform::Node& content,
                                         ElementInput input) {
  RoomPageBuild built;
  if (!page.localRoomDataItems) return built;
  for (const LocalRoomDataItem& record : *page.localRoomDataItems) {
    RoomMoveItem* item = CreateElement(record, content, input);
    // Skipped records are not counted, so the totals match the nodes and not the list. Two
    // characters and a word, with one character's file gone, give RoleCount 1, PropCount 1 and two
    // elements.
    if (item == nullptr) continue;
    (item->moveType == RoomMoveType::Body ? built.RoleCount : built.PropCount) += 1;
    built.elements.push_back(item);
  }
  return built;
}

LocalRoomDataItem RoomPageBuilder::RecordOf(RoomMoveItem& element) {
  LocalRoomDataItem record;
  const platform::Node& node = *element.node();
  record.type = element.moveType;
  // The one ID of the element goes into a different field by kind; CreateElement reads it from the
  // same field.
  if (element.moveType == RoomMoveType::Body) {
    record.SaveNameID = element.SaveDataID;
  } else {
    record.ID = element.SaveDataID;
  }
  const platform::Vec2 position = node.localPosition();
  record.posX = position.x;
  record.posY = position.y;
  // A mirrored element at size 1.5 has x at -1.5 and y at 1.5. Reading y records 1.5, and the
  // mirroring travels in isTurn alone.
  record.scale = node.localScale().y;
  record.rotateZ = NormalisedDegrees(node.localRotation());
  record.isTurn = element.isTurn;
  if (element.moveType == RoomMoveType::Chat) {
    record.Text = element.BubbleText();
    if (platform::Text* text = BubbleTextWidget(element))
      record.htmlColorValue = ColourDigitsWithAlpha(text->color());
  }
  return record;
}

LocalRoomData RoomPageBuilder::Snapshot(const platform::Node& content, int saveNameId, int bgid) {
  LocalRoomData page;
  page.SaveNameID = saveNameId;
  page.BGID = bgid;
  for (const platform::NodePtr& child : content.children()) {
    // Elements told to go can still be children for a while. ClearPage takes a snapshot right
    // after destroying them, and without this test the cleared page would be recorded with its old
    // contents.
    if (child->isDestroyPending() || child->isDestroyed()) continue;
    if (RoomMoveItem* item = child->GetComponent<RoomMoveItem>())
      page.localRoomDataItems->push_back(RecordOf(*item));
  }
  return page;
}

void RoomPageBuilder::ShowBackground(platform::Image* image, int bgid) {
  if (image == nullptr) return;
  platform::SpritePtr sprite = ElementSprite(bgid);
  if (!sprite) {
    platform::Log("Room page: no background picture " + std::to_string(bgid));
    return;
  }
  image->SetSprite(std::move(sprite));
}

}  // namespace atelier

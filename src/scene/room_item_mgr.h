// The page editor's selection: the element whose frame is shown (`CurrentMoveItem`) and the node
// of the selected speech bubble (`text`, the target of the text colour palette), plus the host
// editor elements report to. A plain singleton, discarded with the editor.
#pragma once

#include "base/singleton.h"
#include "platform/scene/node.h"

namespace atelier {

class RoomMoveItem;
class RoomEditHost;
class RoomGridItem;

class RoomItemMgr : public SingleTon<RoomItemMgr> {
 public:
  RoomMoveItem* CurrentMoveItem = nullptr;
  platform::Node* text = nullptr;
  RoomEditHost* host = nullptr;

  // Forgets an element that is going away (selection and bubble target).
  void Forget(const RoomMoveItem* item);
  // Forgets the selection and the bubble target (the pinch target is TouchRotate's).
  void ClearSelection();

  // What a tap on a room table cell does in the open editor: a background replaces the page's;
  // a decoration, bubble, word or note becomes a new element, placed and selected. Limits are
  // the caller's (RoomPanel::OnCell).
  void OnClickRoomItem(const RoomGridItem& cell);
};

}  // namespace atelier

// The page editor's selection: the element whose frame is shown (`CurrentMoveItem`) and the node
// of the selected speech bubble (`text`, the target of the text colour palette), plus the host
// editor elements report to. A plain singleton, discarded with the editor.
#pragma once

#include "base/singleton.h"
#include "platform/scene/node.h"

namespace atelier {

class RoomMoveItem;
class RoomEditHost;

class RoomItemMgr : public SingleTon<RoomItemMgr> {
 public:
  RoomMoveItem* CurrentMoveItem = nullptr;
  platform::Node* text = nullptr;
  RoomEditHost* host = nullptr;

  // Forgets an element that is going away (selection and bubble target).
  void Forget(const RoomMoveItem* item);
  // Forgets the selection and the bubble target (the pinch target is TouchRotate's).
  void ClearSelection();
};

}  // namespace atelier

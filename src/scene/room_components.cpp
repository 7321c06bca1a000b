#include "scene/room_components.h"

#include "platform/layout/layout.h"
#include "scene/item_rotate.h"
#include "scene/item_scale.h"
#include "scene/room_move_item.h"
#include "scene/room_role.h"
#include "scene/text_color_panel.h"

namespace atelier {
namespace {

template <class T>
bool Make(platform::Node& node, const nlohmann::json& /*desc*/, const platform::LayoutContext& /*context*/) {
  node.AddComponent<T>();
  return true;
}

}  // namespace

void RegisterRoomComponents() {
  platform::LayoutRegistry::Register("RoomMoveItem", Make<RoomMoveItem>);
  platform::LayoutRegistry::Register("ItemScale", Make<ItemScale>);
  platform::LayoutRegistry::Register("ItemRotate", Make<ItemRotate>);
  platform::LayoutRegistry::Register("RoomRole", Make<RoomRole>);
  platform::LayoutRegistry::Register("RoomGridRole", Make<RoomGridRole>);
  platform::LayoutRegistry::Register("TextColorPanel", Make<TextColorPanel>);
}

}  // namespace atelier

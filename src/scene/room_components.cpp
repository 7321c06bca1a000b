/*
 * Binds component classes to the names by which layouts ask for them, so a name here must change
 * together with the layouts that use it, and registration must come before such a layout is
 * loaded.
 */
#include "scene/room_components.h"

#include "platform/layout/layout.h"
#include "scene/item_rotate.h"
#include "scene/item_scale.h"
#include "scene/room_move_item.h"
#include "scene/room_role.h"
#include "scene/text_color_panel.h"

namespace atelier {

void RegisterRoomComponents() {
  platform::LayoutRegistry::RegisterPlain<RoomMoveItem>("RoomMoveItem");
  platform::LayoutRegistry::RegisterPlain<ItemScale>("ItemScale");
  platform::LayoutRegistry::RegisterPlain<ItemRotate>("ItemRotate");
  platform::LayoutRegistry::RegisterPlain<RoomRole>("RoomRole");
  platform::LayoutRegistry::RegisterPlain<RoomGridRole>("RoomGridRole");
  platform::LayoutRegistry::RegisterPlain<TextColorPanel>("TextColorPanel");
}

}  // namespace atelier

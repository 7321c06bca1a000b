// One icon of the reward window's row: the entry node and its "Icon" image showing the item's
// picture from the bundle of its slot.
#pragma once

namespace platform {
class Image;
class Node;
}  // namespace platform

namespace atelier {

class RewardItem {
 public:
  // Shows item `itemId` on `entry` (an instance of "Plot/Items/RewardItem"). A missing picture
  // is logged and leaves the icon empty.
  RewardItem(platform::Node* entry, int itemId);

  platform::Node* node = nullptr;
  platform::Image* icon = nullptr;
  int itemId = 0;
};

}  // namespace atelier

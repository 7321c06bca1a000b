// One slot of the page editor's character grid: a filled slot shows a saved diary character
// ("Content", its thumbnail under "Content/Player", with "Content/Delete" and "Content/Edit"), an
// empty slot shows "Add" (make a new character in the dress panel) or "Ads" (a rewarded video
// opens one more slot). What a tap does goes through the open editor (RoomPanel).
#pragma once

#include <optional>

#include "data/save_records.h"
#include "platform/scene/node.h"

namespace platform {
class Button;
}

namespace atelier {

enum class EmptySlot { Add, Ads };

class RoomGridBodyItem {
 public:
  // A filled slot drawing `role`.
  RoomGridBodyItem(platform::Node* node, LocalRoleData role);
  // An empty slot.
  RoomGridBodyItem(platform::Node* node, EmptySlot kind);

  platform::Node* node() const { return node_; }
  const std::optional<LocalRoleData>& role() const { return role_; }
  bool filled() const { return role_.has_value(); }
  bool showsAds() const { return !role_ && kind_ == EmptySlot::Ads; }

  platform::Button* AddButton();
  platform::Button* Ads();
  platform::Button* Content();

  // Deletes this slot's character: the slot becomes an add slot, the file goes, and every page
  // element showing the character with it.
  void DeleteCharacter();
  // The slot becomes an empty slot of `kind`.
  void MakeEmpty(EmptySlot kind);

 private:
  void ShowFilled();
  void Bind();
  platform::Button* ButtonAt(const char* path, platform::Button*& cache);

  platform::Node* node_;
  std::optional<LocalRoleData> role_;
  EmptySlot kind_ = EmptySlot::Add;
  platform::Button* add_ = nullptr;
  platform::Button* ads_ = nullptr;
  platform::Button* content_ = nullptr;
};

}  // namespace atelier

/*
 * Drives one cell of the character grid, filled or empty. Both constructors bind the taps first
 * and then choose what is visible; each tap looks up the open RoomPanel when it happens and does
 * nothing without one. Whether `role_` holds a record decides if the slot is filled, and deletion
 * turns a filled slot into an add slot in place.
 */
#include "scene/room_grid_body_item.h"

#include <string>
#include <utility>

#include "core/assets_path.h"
#include "core/loader_manager.h"
#include "data/local_data_manager.h"
#include "platform/log.h"
#include "platform/ui/button.h"
#include "scene/room_panel.h"
#include "scene/room_role.h"

namespace atelier {

RoomGridBodyItem::RoomGridBodyItem(platform::Node* node, LocalRoleData role)
    : node_(node), role_(std::move(role)) {
  Bind();
  ShowFilled();
  if (platform::Node* player = node_->Find("Content/Player")) {
    if (platform::NodePtr thumb = LoaderManager::Instance().Instantiate(AssetsPath::RoomGridRole)) {
      // The thumbnail is drawn before it is handed over, because the move gives up `thumb`.
      if (auto* drawer = thumb->GetComponent<RoomGridRole>()) drawer->CreateRole(role_);
      player->AddChild(std::move(thumb));
    }
  }
}

RoomGridBodyItem::RoomGridBodyItem(platform::Node* node, EmptySlot kind) : node_(node) {
  Bind();
  MakeEmpty(kind);
}

// The pointer is cached on the first hit; a miss is looked up again at the next call.
platform::Button* RoomGridBodyItem::ButtonAt(const char* path, platform::Button*& cache) {
  if (cache == nullptr) {
    if (platform::Node* child = node_->Find(path)) cache = child->GetComponent<platform::Button>();
  }
  return cache;
}

platform::Button* RoomGridBodyItem::AddButton() {
  return ButtonAt("Add", add_);
}
platform::Button* RoomGridBodyItem::Ads() {
  return ButtonAt("Ads", ads_);
}
platform::Button* RoomGridBodyItem::Content() {
  return ButtonAt("Content", content_);
}

void RoomGridBodyItem::Bind() {
  if (platform::Button* add = AddButton()) {
    add->onClick.AddListener([] {
      if (RoomPanel* panel = RoomPanel::_instance) panel->AddCharacter();
    });
  }
  if (platform::Button* ads = Ads()) {
    // This listener and those below hold `this`, so the slot must not be moved or destroyed while
    // its buttons can fire.
    ads->onClick.AddListener([this] {
      if (RoomPanel* panel = RoomPanel::_instance) panel->WatchForSlot(*this);
    });
  }
  if (platform::Button* content = Content()) {
    content->onClick.AddListener([this] {
      if (RoomPanel* panel = RoomPanel::_instance; panel && role_) panel->PlaceCharacter(*role_);
    });
  }
  platform::Node* del = node_->Find("Content/Delete");
  if (auto* button = del ? del->GetComponent<platform::Button>() : nullptr) {
    button->onClick.AddListener([this] {
      // The panel gets the deletion as a callback, so the slot must still exist when that runs.
      if (RoomPanel* panel = RoomPanel::_instance; panel && role_)
        panel->AskDeleteCharacter([this] { DeleteCharacter(); });
    });
  }
  platform::Node* edit = node_->Find("Content/Edit");
  if (auto* button = edit ? edit->GetComponent<platform::Button>() : nullptr) {
    button->onClick.AddListener([this] {
      if (RoomPanel* panel = RoomPanel::_instance; panel && role_) panel->EditCharacter(role_->SaveNameID);
    });
  }
}

void RoomGridBodyItem::ShowFilled() {
  if (platform::Node* content = node_->Find("Content")) content->SetActive(true);
  for (const char* path : {"Add", "Ads"}) {
    if (platform::Node* child = node_->Find(path)) child->SetActive(false);
  }
}

void RoomGridBodyItem::MakeEmpty(EmptySlot kind) {
  kind_ = kind;
  if (platform::Node* content = node_->Find("Content")) content->SetActive(false);
  if (platform::Node* add = node_->Find("Add")) add->SetActive(kind == EmptySlot::Add);
  if (platform::Node* ads = node_->Find("Ads")) ads->SetActive(kind == EmptySlot::Ads);
}

// The record is dropped before the file and the page are touched, so a second call returns at
// once. The ID is copied first because the reset destroys it.
void RoomGridBodyItem::DeleteCharacter() {
  if (!role_) return;
  const int id = role_->SaveNameID;
  role_.reset();
  MakeEmpty(EmptySlot::Add);
  if (platform::Node* player = node_->Find("Content/Player")) {
    for (const platform::NodePtr& child : player->children()) child->Destroy();
  }
  const std::string relative = "DiaryBodyDir/DiaryBodySave_" + std::to_string(id) + ".data";
  // A failed delete is only logged: the slot is already empty by then, and the panel is still told
  // the ID.
  if (!LocalDataManager::Instance().DeleteData(relative)) {
    platform::Log("Room grid: could not delete " + relative);
  }
  if (RoomPanel* panel = RoomPanel::_instance) panel->DeleteGridRole(id);
}

}  // namespace atelier

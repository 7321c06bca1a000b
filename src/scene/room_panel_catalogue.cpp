// The page editor's catalogue: category pages and tabs, room table cells with the room-suit rule,
// the character grid and what its slots do.
#include <string>

#include "core/assets_path.h"
#include "core/helper.h"
#include "core/loader_manager.h"
#include "core/panel_controller.h"
#include "core/toast_tip.h"
#include "data/common_data.h"
#include "data/event_temp_data.h"
#include "data/prefs_transaction.h"
#include "platform/log.h"
#include "platform/ui/button.h"
#include "scene/role_grid_slots.h"
#include "scene/room_data.h"
#include "scene/room_grid_body_item.h"
#include "scene/room_item_mgr.h"
#include "scene/room_move_item.h"
#include "scene/room_page_builder.h"
#include "scene/room_panel.h"
#include "scene/room_role.h"
#include "services/ads_controller.h"
#include "services/analytics_controller.h"

namespace atelier {
namespace {

constexpr const char* kPagesPath = "UI/Scroll/Vertical";
constexpr const char* kTabsPath = "UI/Scroll/Horizontal/Viewport/mask2d/Content";

// Takes over the child, names it and returns a pointer read before the move empties the handle. A
// failed instantiate or a missing parent gives null, which callers use to skip that page, tab or
// cell.
platform::Node* Add(platform::Node* parent, platform::NodePtr child, const std::string& name) {
  if (!child || parent == nullptr) return nullptr;
  child->SetName(name);
  platform::Node* raw = child.get();
  parent->AddChild(std::move(child));
  return raw;
}


}  // namespace

// Pages and tabs come first because each table cell is then hung under the page found for its
// category. The Body page also supplies roleGridParent_, so this has to run before BuildRoleGrid,
// which does nothing without that parent.
void RoomPanel::BuildCatalogue() {
  CommonData& common = CommonData::Instance();
  RoomData& data = RoomData::Instance();
  platform::Node* pages = FindNode(kPagesPath);
  platform::Node* tabs = FindNode(kTabsPath);
  LoaderManager& loader = LoaderManager::Instance();
  for (int key = 1; key <= static_cast<int>(common.RoomPath.size()); ++key) {
    const PathJsonObject* path = common.RoomPath.TryFind(key);
    if (path == nullptr) {
      platform::Log("RoomPanel: the room category table has no row " + std::to_string(key));
      continue;
    }
    const auto category = static_cast<RoomMoveType>(path->ID);
    const char* layout =
        category == RoomMoveType::Body ? AssetsPath::RoomBodyVerticalItem : AssetsPath::RoomVerticalItem;
    if (platform::Node* page = Add(pages, loader.Instantiate(layout), "Group" + std::to_string(path->ID))) {
      auto item = std::make_unique<RoomVerticalItem>(page, category);
      item->SetCanvasActive(false);
      // Read while the local handle still owns the page; the move on the next line leaves it
      // empty.
      if (category == RoomMoveType::Body) roleGridParent_ = item->CreateTransform();
      data.RoomVerticalGroup[category] = std::move(item);
    }
    if (platform::Node* tab =
            Add(tabs, loader.Instantiate(AssetsPath::RoomHorizontalItem), "Tab" + std::to_string(path->ID))) {
      auto item = std::make_unique<RoomHorizontalItem>(tab, category, path);
      const int id = path->ID;
      if (platform::Button* button = item->button()) button->onClick.AddListener([this, id] { OnTab(id); });
      data.RoomHorizontal[category] = std::move(item);
    }
  }
  for (const auto& [id, record] : common.RoomTableData) {
    // A record whose category got no page above is logged and skipped, so one bad row costs a
    // single cell.
    RoomVerticalItem* page = data.Page(record.categoryId);
    if (page == nullptr || page->CreateTransform() == nullptr) {
      platform::Log("RoomPanel: room item " + std::to_string(id) + " has no category page; no cell");
      continue;
    }
    platform::Node* node = Add(page->CreateTransform(), loader.Instantiate(AssetsPath::RoomGridItem),
                               "Item" + std::to_string(id));
    if (node == nullptr) continue;
    auto cell = std::make_unique<RoomGridItem>(node, record);
    RoomGridItem* raw = cell.get();
    // The listener keeps a plain pointer to the cell. Moving the unique_ptr into the map leaves
    // the object where it is, so the pointer holds as long as the map keeps that entry.
    if (platform::Button* button = cell->button()) button->onClick.AddListener([this, raw] { OnCell(*raw); });
    data.RoomAllGridItem[id] = std::move(cell);
  }
  // The pages were all hidden as they were made; this shows the current group once its cells
  // exist.
  data.OpenGroup(data.currentOpenGroup);
}

// Walks three levels of ids: a suit whose book entry is of the Room kind lists books, and each of
// those books lists cell ids. For example, suit 5 naming books 11 and 12 locks the cells listed by
// both. Ids without a book or a cell are passed over. The cells must already be built, since they
// are looked up by id.
void RoomPanel::ShowRoomSuits() {
  CommonData& common = CommonData::Instance();
  RoomData& data = RoomData::Instance();
  for (const auto& [suitId, suit] : common.SuitTable) {
    const BookJsonObject* entry = common.BookTable.TryFind(suitId);
    if (entry == nullptr || entry->isSuit != SuitType::Room) continue;
    for (int bookId : suit.group.suitId) {
      const BookJsonObject* book = common.BookTable.TryFind(bookId);
      if (book == nullptr) continue;
      for (int cellId : book->group.suitId) {
        if (RoomGridItem* cell = data.Cell(cellId)) cell->Lock(true);
      }
    }
  }
}

// Saved characters fill the grid first, then come the free slots and the video slots. Nothing is
// cleared here, so it expects an empty gridSlots_; a second call would append the characters
// again.
void RoomPanel::BuildRoleGrid() {
  if (roleGridParent_ == nullptr) return;
  for (LocalRoleData& role : ListGridCharacters()) {
    platform::Node* node =
        Add(roleGridParent_, LoaderManager::Instance().Instantiate(AssetsPath::RoomGridBodyItem),
            "Role" + std::to_string(role.SaveNameID));
    // The record is moved only now, after its SaveNameID has gone into the node's name.
    if (node != nullptr) gridSlots_.push_back(std::make_unique<RoomGridBodyItem>(node, std::move(role)));
  }
  const int filled = static_cast<int>(gridSlots_.size());
  // The plan weighs the stored slot count against the cells really made; a character whose node
  // failed to load is not counted as filled.
  const RoleGridPlan plan = PlanRoleGrid(EventTempData::Instance().CreateRoleGirdNum(), filled);
  for (int i = 0; i < plan.addSlots; ++i) CreateRoleGrid(true);
  for (int i = 0; i < plan.adSlots; ++i) CreateRoleGrid(false);
}

void RoomPanel::CreateRoleGrid(bool addEnabled) {
  // The number is the slot's index in gridSlots_: after three characters the first empty slot is
  // "Slot3".
  const std::string name = "Slot" + std::to_string(gridSlots_.size());
  platform::Node* node =
      Add(roleGridParent_, LoaderManager::Instance().Instantiate(AssetsPath::RoomGridBodyItem), name);
  if (node == nullptr) return;
  gridSlots_.push_back(
      std::make_unique<RoomGridBodyItem>(node, addEnabled ? EmptySlot::Add : EmptySlot::Ads));
}

void RoomPanel::OnTab(int category) {
  RoomData::Instance().OpenGroup(static_cast<RoomMoveType>(category));
  SetScrollShowOrHide(true);
}

// The count is raised before the check and a background never raises it. With a limit of 10 and 10
// props placed, a prop tap counts 11, is refused and goes back to 10, while a background tap stays
// at 10 and goes through.
void RoomPanel::OnCell(const RoomGridItem& cell) {
  if (cell.m_table().categoryId != RoomMoveType::Bg) PropCount += 1;
  if (PropCount <= MaxPropCount) {
    RoomItemMgr::Instance().OnClickRoomItem(cell);
  } else {
    PropCount = MaxPropCount;
    Toast(kTooManyPropsTextId);
  }
}

void RoomPanel::PlaceCharacter(const LocalRoleData& role) {
  RoleCount += 1;
  if (RoleCount > MaxRoleCount) {
    RoleCount = MaxRoleCount;
    Toast(kTooManyRolesTextId);
    return;
  }
  if (Content == nullptr) return;
  if (RoomMoveItem* item = RoomPageBuilder::NewCharacter(role, role.SaveNameID, *Content)) {
    item->SetOffset();
    item->ChangeSetLine();
    PageEdited();
  }
}

// The page is saved before the editor closes; when the save fails the editor stays open and the
// dressing panel does not appear. The save id is reset to 0 to match the new character the panel
// is opened for.
void RoomPanel::AddCharacter() {
  CommonData& common = CommonData::Instance();
  common.dressType = DressType::Diary;
  if (!SaveOrWarn()) return;
  Close();
  common.currentSaveID = 0;
  PanelController::Instance().Open(PanelId::DressPanel, {DressOpenType::Create, 0});
}

// Same save-then-close order as AddCharacter, but the character's id travels in the panel
// arguments and currentSaveID is left as it was.
void RoomPanel::EditCharacter(int saveNameId) {
  CommonData::Instance().dressType = DressType::Diary;
  if (!SaveOrWarn()) return;
  Close();
  PanelController::Instance().Open(PanelId::DressPanel, {DressOpenType::Edit, saveNameId});
}

// Only shows the question and keeps the action for later; asking again replaces the action kept
// before.
void RoomPanel::AskDeleteCharacter(std::function<void()> deleteAction) {
  Helper::SetActive(DeleteRoleCanvasGroup, true);
  callBackDeleteRole = std::move(deleteAction);
}

// Exchanges a watched video for one usable slot. Counters, the tapped slot and the next video slot
// change only inside the reward callback, so a video that does not pay out changes nothing here.
void RoomPanel::WatchForSlot(RoomGridBodyItem& slot) {
  IAds* ads = AdsController::Instance().AdsInstance.get();
  if (ads == nullptr) {
    platform::Log("RoomPanel: no rewarded videos in this build; the slot stays closed");
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  // gridSlots_ holds its items by unique_ptr, so this address stays good when the vector grows
  // while the video plays.
  RoomGridBodyItem* target = &slot;
  ads->PlayStimulateAds(
      [this, alive, target] {
        // The video may pay out after the editor has gone.
        if (alive.expired() || !*alive.lock()) return;
        EventTempData& counters = EventTempData::Instance();
        if (auto& analytics = AnalyticsController::Instance().analyticsInstance) {
          // Sends the count before this video is added: with 2 stored, the event carries 2 and the
          // store then becomes 3.
          analytics->EventTrack("Ads", {{"RoleGrid", counters.RoleGridNumAds()}});
        }
        {
          // The watched video and the slot it pays for are stored together.
          PrefsTransaction slotByVideo("character slot by video");
          counters.SetRoleGridNumAds(counters.RoleGridNumAds() + 1);
          counters.SetCreateRoleGirdNum(counters.CreateRoleGirdNum() + 1);
        }
        // The paid slot turns into an add slot in place, and a new video slot is appended behind
        // it while the count, already raised above, is within the limit.
        target->MakeEmpty(EmptySlot::Add);
        if (counters.CreateRoleGirdNum() <= kMostUsableSlots) CreateRoleGrid(false);
      },
      "");
}

// Removes every copy of the character from the page, since the same one may have been placed more
// than once. The whole removal is reported as a single edit, and none is reported when nothing
// matched.
void RoomPanel::DeleteGridRole(int saveNameId) {
  if (Content == nullptr) return;
  int removed = 0;
  for (const platform::NodePtr& child : Content->children()) {
    // Destroyed nodes can still be among the children; counting one again would lower RoleCount
    // twice for the same element.
    if (child->isDestroyPending()) continue;
    RoomMoveItem* item = child->GetComponent<RoomMoveItem>();
    if (item == nullptr || item->moveType != RoomMoveType::Body || item->SaveDataID != saveNameId) continue;
    // The manager has to let go of the element before its node is destroyed, or it could keep
    // pointing at it.
    RoomItemMgr::Instance().Forget(item);
    child->Destroy();
    ++removed;
  }
  RoleCount -= removed;
  if (removed > 0) PageEdited();
}

std::optional<LocalRoleData> RoomPanel::CreateRoleByData(int saveNameId) {
  return ReadDiaryCharacter(saveNameId);
}

}  // namespace atelier

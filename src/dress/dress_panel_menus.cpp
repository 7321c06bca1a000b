// The three-level clothing menu: category buttons on the horizontal bar, second-level columns of
// slot buttons, an item column per slot with its cells; and what a tap on each does.
#include <memory>
#include <string>
#include <utility>

#include "core/helper.h"
#include "core/loader_manager.h"
#include "data/common_data.h"
#include "data/language_manager.h"
#include "dress/custom_color.h"
#include "dress/dress_cell_list.h"
#include "dress/dress_data.h"
#include "dress/dress_guide_hooks.h"
#include "dress/dress_item.h"
#include "dress/dress_menu_widgets.h"
#include "dress/dress_panel.h"
#include "platform/layout/layout.h"
#include "platform/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace atelier {
namespace {

// Name of the atlas from which MenuSprite takes the icons of category and slot buttons alike.
constexpr const char* kMenuCommonAtlas = "dresscommon";
constexpr const char* kBarContent = "UI/Scroll/Horizontal/Viewport/mask/Content";

// Takes an int because it is asked about two kinds of number: a slot cast to int in OnSlotClick,
// and a menu entry's id in OnMenuItemClick, where the id of a single-slot entry doubles as its
// slot value.
bool IsHairSlot(int value) {
  return value == static_cast<int>(BigEquipType::FrontHair) ||
         value == static_cast<int>(BigEquipType::BackHair);
}

// Gives null while no loader is set, and the callers pass that on to SetSprite as it is.
platform::SpritePtr MenuSprite(const std::string& name) {
  ILoader* loader = LoaderManager::Instance().loader.get();
  return loader ? loader->GetSpriteFromAB(kMenuCommonAtlas, name) : nullptr;
}

// A new node from `layout`, named `name`, as the last child of `parent`; null (after a log line)
// when the template or the parent is missing.
platform::Node* AddFromTemplate(const std::shared_ptr<const platform::LayoutTemplate>& layout,
                                platform::Node* parent, const std::string& name, const char* what) {
  if (!layout || parent == nullptr) {
    platform::Log(std::string("DressPanel: cannot build ") + what);
    return nullptr;
  }
  platform::NodePtr node = platform::Instantiate(*layout);
  if (!node) return nullptr;
  // The pointer is taken before the move below, which empties the owning one; from then on the
  // parent owns the node and callers only borrow it.
  platform::Node* raw = node.get();
  raw->SetName(name);
  parent->AddChild(std::move(node));
  return raw;
}

}  // namespace

// Builds one bar button per menu entry, plus the slot buttons behind it. An entry listing one
// slot, say {4}, gets its slot button under the hidden node; one listing {4, 5} gets a
// second-level column holding two. The panel's vectors own the widget objects, while the maps in
// DressData hold raw pointers to them for the tap handlers to look up, so the two must be cleared
// together.
void DressPanel::BuildMenus() {
  CommonData& common = CommonData::Instance();
  DressData& data = DressData::Instance();
  platform::Node* bar = FindNode(kBarContent);
  platform::Node* hidden = FindNode("UI/Scroll/NoUser");
  platform::Node* secondParent = FindNode("UI/Scroll/Vertical2");
  LanguageManager& language = LanguageManager::Instance();

  // Captures by reference, which works because it is called only within this function. The click
  // handler made inside outlives the call, so it copies the slot instead.
  auto makeSlotButton = [&](int slotValue, platform::Node* parent) {
    platform::Node* raw =
        AddFromTemplate(menuButtonTemplate_, parent, "Slot" + std::to_string(slotValue), "a slot button");
    if (raw == nullptr) return;
    const auto slot = static_cast<BigEquipType>(slotValue);
    auto button = std::make_unique<DressHorizontalItem>(raw, slot);
    if (const PathJsonObject* row = common.DressPath.Find(slotValue)) {
      if (button->icon) button->icon->SetSprite(MenuSprite(row->picName));
      if (button->caption) button->caption->SetText(language.Text(row->languageId));
    }
    button->SetSelected(false);
    if (auto* widget = raw->GetComponent<platform::Button>()) {
      OnClickEventForButton(widget, [this, slot] { OnSlotClick(slot); });
    }
    // Keyed by slot, so a slot listed by two entries would leave only the later button in the map,
    // and only that one would be highlighted.
    data.DressHorizontal[slot] = button.get();
    slotButtons_.push_back(std::move(button));
  };

  for (const auto& [entryId, row] : common.VerticleMenuPath) {
    const bool secondLevel = row.group.typeId.size() > 1;
    // An entry without slots has nothing to open. Skipping it here also means front() below always
    // has an element.
    if (row.group.typeId.empty()) {
      platform::Log("DressPanel: menu entry " + std::to_string(entryId) + " opens no slot");
      continue;
    }
    platform::Node* raw =
        AddFromTemplate(menuButtonTemplate_, bar, "Menu" + std::to_string(entryId), "a category button");
    // Ends the whole build, not just this entry: the template and the bar are the same for every
    // entry, so the next one would fail alike.
    if (raw == nullptr) return;
    auto item = std::make_unique<DressMenuItem>(raw, entryId, secondLevel);
    if (item->icon) item->icon->SetSprite(MenuSprite(row.picName));
    if (item->caption) item->caption->SetText(language.Text(row.languageId));
    item->SetSelected(false);
    // The handler runs long after the loop has moved on, so it keeps its own copy of the id.
    const int id = entryId;
    if (auto* widget = raw->GetComponent<platform::Button>()) {
      OnClickEventForButton(widget, [this, id] { OnMenuItemClick(id); });
    }
    data.DressMenuItem[entryId] = item.get();
    menuItems_.push_back(std::move(item));

    if (!secondLevel) {
      if (hidden != nullptr) makeSlotButton(row.group.typeId.front(), hidden);
      continue;
    }
    platform::Node* columnRaw = AddFromTemplate(secondColumnTemplate_, secondParent,
                                                "Group" + std::to_string(entryId), "a second-level column");
    // The category button is already registered by now and stays on the bar. A tap on it finds no
    // column in the map and shows none.
    if (columnRaw == nullptr) continue;
    // Out of sight until first opened: it is built just beside the bar, not yet behind the edge.
    auto column = std::make_unique<DressMenuVerticleItem>(columnRaw);
    if (platform::Node* content = column->content()) {
      for (int slotValue : row.group.typeId) makeSlotButton(slotValue, content);
    }
    data.DressMenuVerticalGroup[entryId] = column.get();
    secondColumns_.push_back(std::move(column));
  }
}

// Makes one column per DressPath row and registers it by slot. It has to run before BuildCells,
// which looks up the column for each item there.
void DressPanel::BuildItemColumns() {
  CommonData& common = CommonData::Instance();
  DressData& data = DressData::Instance();
  platform::Node* parent = FindNode("UI/Scroll/Vertical");
  LanguageManager& language = LanguageManager::Instance();
  for (const auto& [slotValue, row] : common.DressPath) {
    platform::Node* raw =
        AddFromTemplate(itemColumnTemplate_, parent, "Column" + std::to_string(slotValue), "an item column");
    if (raw == nullptr) return;
    const auto slot = static_cast<BigEquipType>(slotValue);
    auto column = std::make_unique<DressVerticalItem>(raw, slot);
    if (column->title) column->title->SetText(language.Text(row.languageId));
    column->cells = raw->AddComponent<DressCellList>();
    column->cells->Configure(column->content(), raw->Find("Viewport/Mask"), cellTemplate_);
    Helper::SetActive(column->canvasGroup, true);
    data.DressVerticalGroup[slot] = column.get();
    itemColumns_.push_back(std::move(column));
  }
}

// Hands each item record to the column of its slot; needs the columns from BuildItemColumns. An
// item whose slot has no column is logged and left out, and the rest still go in.
void DressPanel::BuildCells() {
  DressData& data = DressData::Instance();
  if (!cellTemplate_) {
    platform::Log("DressPanel: cannot build an item cell");
    return;
  }
  // Every cell exists from here on; nodes are built for those in sight (BindCellsInSight).
  for (const auto& [id, record] : CommonData::Instance().DressTableData) {
    auto column = data.DressVerticalGroup.find(record.BigEquipTypeID);
    DressCellList* cells = column != data.DressVerticalGroup.end() ? column->second->cells : nullptr;
    // The order of the two tests matters: cells is null when the lookup failed, so the end
    // iterator is never dereferenced on the right.
    if (cells == nullptr || column->second->content() == nullptr) {
      platform::Log("DressPanel: item " + std::to_string(id) + " has no column for slot " +
                    std::to_string(static_cast<int>(record.BigEquipTypeID)));
      continue;
    }
    // The unique_ptr gives the cell to DressData; the column's list works with what AddCell
    // returns.
    cells->Add(data.AddCell(std::make_unique<DressItem>(record)));
  }
}

void DressPanel::BindCellsInSight() {
  for (const auto& column : itemColumns_) {
    if (column->cells != nullptr) column->cells->Refresh();
  }
}

// Gives the menu manager its view of the panel through callbacks. Those without a capture look up
// DressData or CustomColor at each call, so they see the current state. The last three capture the
// panel and must not be called once it is gone.
void DressPanel::WireMenuPanelMgr() {
  MenuPanelHooks& hooks = menuPanelMgr.hooks;
  hooks.currentOpenGroup = [] { return DressData::Instance().currentOpenGroup; };
  hooks.currentOpenErJiGroup = [] { return DressData::Instance().currentOpenErJiGroup; };
  hooks.isColorPickerInteractable = [] {
    return CustomColor::instance != nullptr && CustomColor::instance->isOpen();
  };
  hooks.closeColorPicker = [] {
    if (CustomColor::instance != nullptr) CustomColor::instance->Close();
  };
  hooks.hideItemColumn = [](BigEquipType group) {
    auto& columns = DressData::Instance().DressVerticalGroup;
    if (auto found = columns.find(group); found != columns.end()) found->second->Hide();
  };
  // Second-level columns are keyed by menu entry id, not by slot. The id travels as a BigEquipType
  // and is cast back for the lookup, here and in hideSecondColumn.
  hooks.showSecondColumn = [](BigEquipType group) {
    auto& columns = DressData::Instance().DressMenuVerticalGroup;
    if (auto found = columns.find(static_cast<int>(group)); found != columns.end()) found->second->Show();
  };
  hooks.hideSecondColumn = [](BigEquipType group) {
    auto& columns = DressData::Instance().DressMenuVerticalGroup;
    if (auto found = columns.find(static_cast<int>(group)); found != columns.end()) found->second->Hide();
  };
  hooks.setRoleOffsetX = [this](float x) { SetPlayerPosAni(x); };
  hooks.hideColorPanel = [this] { ShowColorPanel(false); };
  hooks.moveCategoryBar = [this](float x, float seconds) {
    SlideX(Horizontal, x, seconds, platform::Ease::Linear);
  };
}

// Hides whatever is open at both levels before the current groups are overwritten, since those
// fields are the only record of what to hide. Only the field of the level being opened changes;
// the other keeps its old value, though its column is now hidden.
void DressPanel::HideColumnsAndOpen(int entryId, bool secondLevel) {
  DressData& data = DressData::Instance();
  auto hideItemColumn = [&] {
    if (auto found = data.DressVerticalGroup.find(data.currentOpenGroup);
        found != data.DressVerticalGroup.end()) {
      found->second->Hide();
    }
  };
  auto hideSecondColumn = [&] {
    auto found = data.DressMenuVerticalGroup.find(static_cast<int>(data.currentOpenErJiGroup));
    if (found != data.DressMenuVerticalGroup.end()) found->second->Hide();
  };
  hideItemColumn();
  hideSecondColumn();
  if (secondLevel) {
    // Holds an entry id, not a real slot: entry 12 is stored as the enum value 12 and cast back to
    // 12 to find its column.
    data.currentOpenErJiGroup = static_cast<BigEquipType>(entryId);
    if (auto found = data.DressMenuVerticalGroup.find(entryId); found != data.DressMenuVerticalGroup.end()) {
      found->second->Show();
    }
  } else {
    // A single-slot entry opens its item column directly, so its id must equal the slot value the
    // column is registered under; otherwise nothing is shown.
    data.currentOpenGroup = static_cast<BigEquipType>(entryId);
    if (auto found = data.DressVerticalGroup.find(data.currentOpenGroup);
        found != data.DressVerticalGroup.end()) {
      found->second->Show();
    }
  }
}

// Opens a category from the bar. An unknown id returns before the guide hook or any menu state is
// touched.
void DressPanel::OnMenuItemClick(int entryId) {
  DressData& data = DressData::Instance();
  auto found = data.DressMenuItem.find(entryId);
  if (found == data.DressMenuItem.end()) return;
  const bool secondLevel = found->second->hasSecondLevel;

  DressGuideHooks::Installed().MenuItemTapped(*this, entryId);

  menuPanelMgr.menuPanelOrder = MenuPanelOrder::two;
  HideColumnsAndOpen(entryId, secondLevel);
  // The second-level test comes first because only a single-slot entry's id is a slot value. A
  // second-level id could equal a hair slot's number by chance and bring up the colour panel.
  if (!secondLevel && IsHairSlot(entryId)) {
    ShowColorPanel(true);
    SetPlayerPosAni(DressPanelPlaces::kRoleOffsetHair);
  } else {
    SetPlayerPosAni(DressPanelPlaces::kRoleOffset);
    ShowColorPanel(false);
  }
  SlideX(Horizontal, DressPanelPlaces::kBarOpenX, DressMenuPlaces::kBarSlideSeconds, platform::Ease::Linear);
}

// Moves from a second-level column to the item column of the tapped slot. The old column is hidden
// and the old button deselected while currentOpenGroup still names them; only then is it set to
// the new slot. Tapping the slot already open hides and shows it again, ending open and selected.
void DressPanel::OnSlotClick(BigEquipType slot) {
  DressData& data = DressData::Instance();
  DressGuideHooks::Installed().SlotTapped(*this, slot);
  menuPanelMgr.menuPanelOrder = MenuPanelOrder::three;
  auto second = data.DressMenuVerticalGroup.find(static_cast<int>(data.currentOpenErJiGroup));
  if (second != data.DressMenuVerticalGroup.end()) second->second->Hide();
  if (auto column = data.DressVerticalGroup.find(data.currentOpenGroup);
      column != data.DressVerticalGroup.end()) {
    column->second->Hide();
  }
  if (auto button = data.DressHorizontal.find(data.currentOpenGroup); button != data.DressHorizontal.end()) {
    button->second->SetSelected(false);
  }
  data.currentOpenGroup = slot;
  if (auto column = data.DressVerticalGroup.find(slot); column != data.DressVerticalGroup.end()) {
    column->second->Show();
  }
  if (auto button = data.DressHorizontal.find(slot); button != data.DressHorizontal.end()) {
    button->second->SetSelected(true);
  }
  // Decided on the slot itself, so a hair slot reached through a second-level column gets the
  // colour panel too.
  if (IsHairSlot(static_cast<int>(slot))) {
    ShowColorPanel(true);
    SetPlayerPosAni(DressPanelPlaces::kRoleOffsetHair);
  } else {
    SetPlayerPosAni(DressPanelPlaces::kRoleOffset);
    ShowColorPanel(false);
  }
}

}  // namespace atelier

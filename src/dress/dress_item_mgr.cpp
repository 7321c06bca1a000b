#include "dress/dress_item_mgr.h"
#include "core/common_object.h"

#include <string>
#include <utility>

#include "core/game_lanuch.h"
#include "data/common_data.h"
#include "dress/dress_data.h"
#include "dress/dress_item.h"
#include "dress/dress_rules.h"
#include "platform/log.h"

namespace atelier {
namespace {

using WornSet = std::map<BigEquipType, std::map<short, DressItem*>>;

// Removes `cell` from its slot's entry, wherever it is filed; the entry itself stays.
void TakeOutOfWornSet(WornSet& worn, DressItem* cell) {
  auto slotEntry = worn.find(cell->slot());
  if (slotEntry == worn.end()) return;
  for (auto it = slotEntry->second.begin(); it != slotEntry->second.end(); ++it) {
    if (it->second == cell) {
      slotEntry->second.erase(it);
      return;
    }
  }
}

// Every worn cell of another slot than `slot` that carries sub-slot `subSlot`.
std::vector<DressItem*> WornInOtherSlotsHolding(const WornSet& worn, BigEquipType slot, short subSlot) {
  std::vector<DressItem*> holders;
  for (const auto& [wornSlot, cells] : worn) {
    if (wornSlot == slot) continue;
    // Cells are filed under their own sub-slot number.
    auto held = cells.find(subSlot);
    if (held != cells.end()) holders.push_back(held->second);
  }
  return holders;
}

// Takes off every worn cell of another slot than `slot` that carries sub-slot `subSlot`. The cells
// are collected first: taking one off changes the maps being walked.
void TakeOffOtherSlotsHolding(WornSet& worn, BigEquipType slot, short subSlot) {
  for (DressItem* cell : WornInOtherSlotsHolding(worn, slot, subSlot)) {
    cell->OnDisSelect();
    TakeOutOfWornSet(worn, cell);
  }
}

}  // namespace

void DressItemMgr::OnClickDressItem(DressItem& cell) {
  currentItem = &cell;
  const BigEquipType slot = cell.slot();
  const PathJsonObject* path = CommonData::Instance().DressPath.TryFind(static_cast<int>(slot));
  if (path != nullptr && cell.id() == path->DeleteID && RuleOf(slot).deleteCellEmpties) {
    ClearByType(slot);
    return;
  }
  // A tap on a cell not worn puts it on, and that is heard; a second tap takes it off.
  const WornSet& worn = DressData::Instance().DressThumbItemDict;
  const auto bySlot = worn.find(slot);
  const bool wornNow = bySlot != worn.end() && bySlot->second.count(cell.subSlot()) != 0 &&
                       bySlot->second.at(cell.subSlot()) == &cell;
  if (!wornNow) CommonObject::Sound(SoundEffect::PutOn);
  TakeOffOtherSlotsHolding(DressData::Instance().DressThumbItemDict, slot, cell.subSlot());
  GameLanuch::StartCoroutine(ApplyRoutine(&cell), "ApplyRoutine");
}

platform::Routine DressItemMgr::ApplyRoutine(DressItem* cell) {
  const std::uint64_t registry = DressData::Instance().generation();
  const BigEquipType slot = cell->slot();
  const short subSlot = cell->subSlot();
  co_await platform::WaitEndOfFrame{};

  // Each pass looks at the worn set as it is now: another tap's routine may have resumed in the
  // same frame and filled the sub-slot (or a neighbouring slot's same sub-slot) meanwhile. Whatever
  // holds it is taken off before this item goes on, so every drawn layer stays a worn cell.
  for (bool firstPass = true;; firstPass = false) {
    // The panel (and with it the registry owning `cell`) may have closed during a wait.
    if (!DressData::IsCurrent(registry)) co_return;
    WornSet& worn = DressData::Instance().DressThumbItemDict;
    TakeOffOtherSlotsHolding(worn, slot, subSlot);
    std::map<short, DressItem*>& cells = worn[slot];
    auto held = cells.find(subSlot);
    if (held == cells.end()) {
      cells[subSlot] = cell;
      cell->OnSelect();
      co_return;
    }
    if (held->second == cell) {
      // Worn already: a second tap, or another tap on this cell put it on during the wait.
      if (!firstPass || IsBaseSlot(slot)) co_return;
      cell->OnDisSelect();
      co_await platform::WaitNextFrame{};
      if (!DressData::IsCurrent(registry)) co_return;
      std::map<short, DressItem*>& now = DressData::Instance().DressThumbItemDict[slot];
      auto stillHeld = now.find(subSlot);
      if (stillHeld != now.end() && stillHeld->second == cell) now.erase(stillHeld);
      co_return;
    }
    // Another item holds the sub-slot: its layer goes at the end of this frame, so this item goes
    // on one frame later, into a fresh layer image.
    DressItem* holder = held->second;
    holder->OnDisSelect();
    cells.erase(held);
    co_await platform::WaitNextFrame{};
  }
}

void DressItemMgr::CreateByData(DressItem& cell) {
  WornSet& worn = DressData::Instance().DressThumbItemDict;
  const BigEquipType slot = cell.slot();
  const short subSlot = cell.subSlot();
  std::map<short, DressItem*>& cells = worn[slot];
  auto held = cells.find(subSlot);
  if (held != cells.end()) {
    if (held->second == &cell) {
      if (IsBaseSlot(slot)) return;
      cell.OnDisSelect();
      cells.erase(held);
      return;
    }
    held->second->ByReplace();
    cells.erase(held);
  }
  cells[subSlot] = &cell;
  cell.OnSelect();
}

void DressItemMgr::PutOnExclusive(DressItem& cell) {
  WornSet& worn = DressData::Instance().DressThumbItemDict;
  TakeOffOtherSlotsHolding(worn, cell.slot(), cell.subSlot());
  auto& cells = worn[cell.slot()];
  auto held = cells.find(cell.subSlot());
  if (held != cells.end() && held->second == &cell) return;
  CreateByData(cell);
}

std::vector<DressItem*> DressItemMgr::WornElsewhereWithSubSlotOf(const DressItem& cell) {
  return WornInOtherSlotsHolding(DressData::Instance().DressThumbItemDict, cell.slot(), cell.subSlot());
}

void DressItemMgr::ClearByType(BigEquipType slot) {
  WornSet& worn = DressData::Instance().DressThumbItemDict;
  auto slotEntry = worn.find(slot);
  if (slotEntry == worn.end()) return;
  std::vector<DressItem*> cells;
  for (auto& [number, cell] : slotEntry->second) cells.push_back(cell);
  for (DressItem* cell : cells) {
    if (!RuleOf(cell->slot()).deleteCellEmpties) {
      platform::Log("DressItemMgr: " + SlotName(cell->slot()) + " item " + std::to_string(cell->id()) +
                    " is not taken off by clearing its slot");
      continue;
    }
    cell->OnDisSelect();
    TakeOutOfWornSet(worn, cell);
  }
}

void DressItemMgr::ClearAll(bool includeBody) {
  WornSet& worn = DressData::Instance().DressThumbItemDict;
  scratchItems.clear();
  for (auto& [slot, cells] : worn) {
    for (auto& [number, cell] : cells) scratchItems.push_back(cell);
  }
  for (DressItem* cell : scratchItems) {
    if (!includeBody && !RuleOf(cell->slot()).clearWithoutBodyEmpties) continue;
    cell->OnDisSelect();
    TakeOutOfWornSet(worn, cell);
  }
}

}  // namespace atelier

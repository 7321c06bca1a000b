// Decides what happens to the outfit when an item cell is tapped or a saved outfit or suit is put
// on: which worn items an item replaces (by sub-slot number), when a second tap takes an item
// off, which slots may be emptied, and in which frame each change reaches the character. The
// worn set is DressData::DressThumbItemDict.
#pragma once

#include <vector>

#include "base/singleton.h"
#include "data/game_enums.h"
#include "platform/time/routine.h"

namespace atelier {

class DressItem;

class DressItemMgr : public SingleTon<DressItemMgr> {
 public:
  DressItem* currentItem = nullptr;
  std::vector<DressItem*> scratchItems;

  // A tap on an unlocked cell. Returns at once: the tapped item goes on at the end of this frame,
  // or one frame later when it first has to take another item off.
  void OnClickDressItem(DressItem& cell);
  // Puts a cell on at once, without the cross-slot exclusion (saved outfits, suits).
  void CreateByData(DressItem& cell);
  // Puts a cell on at once as a tap would leave it: worn cells of other slots with its sub-slot
  // number come off, and so does the cell holding its sub-slot in its own slot. A cell already
  // worn stays on. Used by the random outfit.
  void PutOnExclusive(DressItem& cell);
  // The worn cells of other slots than `cell`'s that carry its sub-slot number: what putting it
  // on by a tap would take off. Empty for every worn cell of an outfit made by taps.
  static std::vector<DressItem*> WornElsewhereWithSubSlotOf(const DressItem& cell);
  // Takes off every worn cell of `slot`; Body cells stay (logged).
  void ClearByType(BigEquipType slot);
  // Takes off every worn cell; Body cells only with `includeBody`.
  void ClearAll(bool includeBody);

  // The part of a tap that runs at the end of the frame and after (started by OnClickDressItem
  // on the launch object). It ends early if the dress panel closes meanwhile.
  static platform::Routine ApplyRoutine(DressItem* cell);
};

}  // namespace atelier

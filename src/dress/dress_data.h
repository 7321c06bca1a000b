// The registry of one opening of the dress panel: the menu widgets, the open columns, the worn
// items, the character's layers and every item cell. The panel discards it when it is destroyed
// (and a scene reload does too), so each opening starts empty.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/singleton.h"
#include "data/game_enums.h"
#include "data/table.h"

namespace atelier {

class DressItem;
class RoleItem;
class DressVerticalItem;
class DressHorizontalItem;
class DressMenuItem;
class DressMenuVerticleItem;

class DressData : public SingleTon<DressData> {
 public:
  DressData();
  ~DressData();

  // Menu widgets, owned by the dress panel.
  std::map<BigEquipType, DressVerticalItem*> DressVerticalGroup;
  std::map<BigEquipType, DressHorizontalItem*> DressHorizontal;
  std::map<int, ::atelier::DressMenuItem*> DressMenuItem;
  std::map<int, DressMenuVerticleItem*> DressMenuVerticalGroup;

  BigEquipType currentOpenGroup = BigEquipType::Body;
  BigEquipType currentOpenErJiGroup = static_cast<BigEquipType>(2);

  // The worn cells: per slot, at most one cell per sub-slot number. A slot entry, once made,
  // stays (possibly empty) until the registry is discarded.
  std::map<BigEquipType, std::map<short, DressItem*>> DressThumbItemDict;
  // The layers currently on the character, by item ID (kept by the character).
  std::map<int, RoleItem*> RoleItemDict;
  // Every cell of this opening by item ID, in registration order.
  Table<int, DressItem*> DressAllGridItem{"DressAllGridItem"};
  // The unlock registry: every cell whose offer kind is not plain free, in registration order.
  Table<int, DressItem*> DressAllLockItem{"DressAllLockItem"};

  // Takes ownership of a built cell and registers it in DressAllGridItem under its record's ID.
  // A second cell with an ID already registered is logged, kept alive, and not registered.
  DressItem& AddCell(std::unique_ptr<DressItem> cell);

  // The release step of the panel's build, run once after every cell exists: every cell of the
  // unlock registry becomes unlocked and shown (moved to the front of its column in FreeDom
  // mode), then the "new" badges are turned on for `newUnUsered` and off for `newCleared`. An ID
  // whose cell is plain free (granted items usually are) has no badge to change and is skipped
  // quietly; IDs with no cell at all (an item gone from the clothing table) are named in one
  // log line per build.
  void ReleaseUnlockRegistry(const std::vector<int>& newUnUsered, const std::vector<int>& newCleared);
  // The same with the two "new" lists of the player state store.
  void ReleaseUnlockRegistry();

  // Distinguishes this registry from later ones, so that work started for one opening can tell
  // that its opening has ended.
  std::uint64_t generation() const { return generation_; }
  // True while `generation` is the registry in place.
  static bool IsCurrent(std::uint64_t generation);

 private:
  std::vector<std::unique_ptr<DressItem>> cells_;
  std::uint64_t generation_;
};

}  // namespace atelier

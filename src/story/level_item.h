// LevelItem: one entry of the level map, bound to its node: art, name, lock, stars and start
// button from the level record and the player's results. A tap on the icon (or the start
// button of an unfinished level) chooses the level and opens its details window.
#pragma once

#include <vector>

#include "data/table_records.h"

namespace platform {
class Node;
}

namespace atelier {

class LevelItem {
 public:
  static constexpr int kStartTextId = 10155;

  // Fills and binds the entry; adds table-open levels to the unlocked list.
  LevelItem(platform::Node* node, const PlotLevelData& level);
  // The same with the stored unlocked list read once by the caller for a whole map; the entry
  // adds to it what it adds to the store.
  LevelItem(platform::Node* node, const PlotLevelData& level, std::vector<int>& unlockedLevels);

  // Chooses `levelId` for the story (Level mode) and opens its details window over the map.
  static void ChooseLevel(int levelId);

  platform::Node* node() const { return node_; }
  const PlotLevelData& level() const { return level_; }
  bool unlocked() const { return unlocked_; }
  // Looked up by name on first use, then remembered.
  platform::Node* Lock();
  platform::Node* Star();
  platform::Node* StartBtn();

 private:
  void Build(std::vector<int>& unlockedLevels);

  platform::Node* node_ = nullptr;
  PlotLevelData level_;
  bool unlocked_ = false;
  platform::Node* lock_ = nullptr;
  platform::Node* star_ = nullptr;
  platform::Node* startBtn_ = nullptr;
};

}  // namespace atelier

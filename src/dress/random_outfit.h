// The dice of the dress panel: a random outfit from the cells the current mode shows. Every slot
// but the body gets at most one item: the face and hair always one, each garment slot about every
// other time. The items go on through DressItemMgr, so a whole-body item takes off the tops and
// bottoms that share its sub-slot just as a tap would. In a story level an item is the likelier
// the more of the level's wanted labels it carries. The same seed on the same cells gives the
// same outfit:
//   RandomOutfit dice(seed);
//   DressItemMgr::Instance().ClearAll(false);   // then, one frame later (the layers go first):
//   dice.PutOn(DressData::Instance());
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace atelier {

class DressData;
class DressItem;

class RandomOutfit {
 public:
  explicit RandomOutfit(std::uint32_t seed) : engine_(seed) {}

  // The cells to put on, in the order they go on: one per slot, shown cells only, never a slot's
  // delete cell, never the body. `wantedLabels` are the level's labels (empty outside a level).
  std::vector<DressItem*> Choose(const DressData& data, const std::vector<int>& wantedLabels);
  // Chooses with the labels of the level being played (in Level mode) and puts the cells on.
  // Returns the cells put on.
  std::vector<DressItem*> PutOn(DressData& data);

 private:
  // A cell of `candidates`, each weighted by the wanted labels it carries.
  DressItem* Pick(const std::vector<DressItem*>& candidates, const std::vector<int>& wantedLabels);
  bool CoinFlip();

  std::mt19937 engine_;
};

}  // namespace atelier

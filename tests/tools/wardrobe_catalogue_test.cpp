// The shipped wardrobe is deep enough to dress for every level: each main clothing slot has a
// real choice of garments and drawings, every scoring label in it, and colour variants that are
// the same drawing in another palette rather than copies.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <tuple>

#include "content_pack.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(ATELIER_CONTENT_SOURCE_DIR);

// Front and back hair, tops, outerwear, trousers, skirts, dresses, shoes.
const std::set<atelier::BigEquipType> kMainSlots = {
    atelier::BigEquipType::FrontHair, atelier::BigEquipType::BackHair, atelier::BigEquipType::Waistcoat,
    atelier::BigEquipType::Coat,      atelier::BigEquipType::Trosers,  atelier::BigEquipType::Skirt,
    atelier::BigEquipType::Dress,     atelier::BigEquipType::Shoes};
constexpr int kLabelCount = 10;  // Cute ... Party
constexpr std::size_t kMinItemsPerSlot = 20;
constexpr std::size_t kMinDrawingsPerSlot = 10;
constexpr int kMinItemsPerLabel = 3;

struct Wardrobe {
  atelier::ContentPack pack;
  nlohmann::json art;  // item ID -> {shape, main, accent}
  std::set<int> deleteCells;

  bool IsGarment(const atelier::DressJsonObject& item) const { return deleteCells.count(item.ID) == 0; }
  std::string Drawing(int id) const {
    return art.value(std::to_string(id), nlohmann::json::object()).value("shape", "");
  }
};

const Wardrobe& Shipped() {
  static const Wardrobe wardrobe = [] {
    Wardrobe w;
    atelier::ProblemList problems;
    w.pack = atelier::LoadContentPack(kContent.string(), problems);
    std::ifstream in(kContent / "art" / "wardrobe_art.json");
    w.art = nlohmann::json::parse(in, nullptr, false).value("items", nlohmann::json::object());
    for (const auto& row : w.pack.filepath.rows) w.deleteCells.insert(row.record.DeleteID);
    return w;
  }();
  return wardrobe;
}

TEST(WardrobeCatalogue, EveryMainSlotOffersManyGarmentsAndDrawingsWithEveryLabel) {
  const Wardrobe& w = Shipped();
  ASSERT_TRUE(w.pack.dressup.present);
  std::map<atelier::BigEquipType, std::size_t> garments;
  std::map<atelier::BigEquipType, std::set<std::string>> drawings;
  std::map<atelier::BigEquipType, std::map<int, int>> labelled;
  for (const auto& [line, item] : w.pack.dressup.rows) {
    if (!kMainSlots.count(item.BigEquipTypeID) || !w.IsGarment(item)) continue;
    ++garments[item.BigEquipTypeID];
    drawings[item.BigEquipTypeID].insert(w.Drawing(item.ID));
    for (int label : item.Label.typeId) ++labelled[item.BigEquipTypeID][label];
  }
  for (atelier::BigEquipType slot : kMainSlots) {
    SCOPED_TRACE("slot " + std::to_string(static_cast<int>(slot)));
    EXPECT_GE(garments[slot], kMinItemsPerSlot);
    EXPECT_GE(drawings[slot].size(), kMinDrawingsPerSlot);
    for (int label = 1; label <= kLabelCount; ++label)
      EXPECT_GE(labelled[slot][label], kMinItemsPerLabel) << "label " << label;
  }
}

// A colour variant is the same drawing in its own palette: variants of one drawing are worn in the
// same sub-slot and layer, no two share a palette, and hair (coloured by the player) has no variants.
TEST(WardrobeCatalogue, VariantsOfOneDrawingDifferOnlyInTheirPalette) {
  const Wardrobe& w = Shipped();
  using Palette = std::tuple<std::string, std::string, std::string>;
  std::map<std::pair<int, std::string>, std::pair<int, int>>
      kindOfDrawing;  // (slot, drawing) -> (sub, layer)
  std::set<std::pair<int, Palette>> palettes;
  for (const auto& [line, item] : w.pack.dressup.rows) {
    if (!w.IsGarment(item)) continue;
    const std::string key = std::to_string(item.ID);
    ASSERT_TRUE(w.art.contains(key)) << "item " << key << " has no drawing";
    const auto& look = w.art[key];
    const int slot = static_cast<int>(item.BigEquipTypeID);
    const std::string drawing = look.value("shape", "");
    const std::pair<int, int> kind{item.SmallEquipType, item.layerIndex01};
    const auto [found, first] = kindOfDrawing.emplace(std::make_pair(slot, drawing), kind);
    if (!first) {
      EXPECT_EQ(found->second, kind) << "item " << key << " is worn unlike the other " << drawing;
      EXPECT_NE(item.BigEquipTypeID, atelier::BigEquipType::FrontHair)
          << "hair " << key << " repeats " << drawing;
      EXPECT_NE(item.BigEquipTypeID, atelier::BigEquipType::BackHair)
          << "hair " << key << " repeats " << drawing;
    }
    const Palette palette{drawing, look.value("main", ""), look.value("accent", "")};
    EXPECT_TRUE(palettes.emplace(slot, palette).second)
        << "item " << key << " copies another " << drawing << " in the same colours";
  }
}

}  // namespace

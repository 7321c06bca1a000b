#include "dress/random_outfit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/common_data.h"
#include "dress/dress_data.h"
#include "dress/dress_item.h"
#include "dress/dress_item_mgr.h"
#include "dress/dress_panel.h"
#include "dress/dress_rules.h"
#include "dress_panel_fixture.h"
#include "platform/ui/button.h"

namespace atelier {
namespace {

using testing::DressPanelTest;

struct ModeCase {
  const char* name;
  DressType mode;
  DressOpenType kind;
  int number;
};

const ModeCase kModes[] = {
    {"free dressing", DressType::FreeDom, DressOpenType::Edit, 10000},
    {"level 3", DressType::Level, DressOpenType::Create, 3},
    {"diary", DressType::Diary, DressOpenType::Create, 0},
};
constexpr std::uint32_t kSeeds[] = {1, 2, 3, 7, 42, 1000, 65535, 4000000000U};

std::vector<int> WornIds(BigEquipType slot) {
  std::vector<int> ids;
  auto& worn = DressData::Instance().DressThumbItemDict;
  if (auto entry = worn.find(slot); entry != worn.end()) {
    for (auto& [number, cell] : entry->second) ids.push_back(cell->id());
  }
  return ids;
}

std::vector<DressItem*> AllWorn() {
  std::vector<DressItem*> cells;
  for (auto& [slot, entry] : DressData::Instance().DressThumbItemDict) {
    for (auto& [number, cell] : entry) cells.push_back(cell);
  }
  return cells;
}

class RandomOutfitTest : public DressPanelTest {
 protected:
  DressPanel* OpenMode(const ModeCase& c) {
    if (c.mode == DressType::Level) CommonData::Instance().currentSaveID = c.number;
    return Open(c.mode, c.kind, c.number);
  }

  // Rolls the dice through its button with `seed`, and lets the outfit reach the character.
  void Roll(DressPanel& panel, std::uint32_t seed) {
    DressPanelServices::Installed().nextDiceSeed = [seed] { return seed; };
    auto* dice = panel.FindWidget<platform::Button>("UI/MenuPanel/ToDice");
    ASSERT_NE(dice, nullptr);
    ASSERT_TRUE(Shown(panel, "UI/MenuPanel/ToDice"));
    dice->onClick.Invoke();
    // The button answers once its press effect has played.
    RunSeconds(0.5);
  }
};

// Every seed in every mode: the body stays, each slot holds at most one item, no worn item would
// be taken off by another under the manager's own sub-slot exclusion, only cells the mode shows
// are worn (never a delete cell), hair and face are never left bare, and the character wears
// exactly the worn set.
TEST_F(RandomOutfitTest, EverySeedInEveryModeObeysTheSlotRules) {
  for (const ModeCase& c : kModes) {
    DressPanel* panel = OpenMode(c);
    ASSERT_NE(panel, nullptr) << c.name;
    std::set<std::vector<int>> outfits;
    for (std::uint32_t seed : kSeeds) {
      SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
      const std::vector<int> body = WornIds(BigEquipType::Body);
      Roll(*panel, seed);
      EXPECT_EQ(WornIds(BigEquipType::Body), body);
      for (auto& [slot, entry] : DressData::Instance().DressThumbItemDict) {
        if (slot != BigEquipType::Body) EXPECT_LE(entry.size(), 1u) << SlotName(slot);
        if (slot != BigEquipType::Body && IsBaseSlot(slot)) EXPECT_EQ(entry.size(), 1u) << SlotName(slot);
      }
      std::vector<int> worn;
      for (DressItem* cell : AllWorn()) {
        worn.push_back(cell->id());
        EXPECT_TRUE(DressItemMgr::WornElsewhereWithSubSlotOf(*cell).empty()) << cell->id();
        EXPECT_TRUE(cell->IsShown()) << cell->id() << " is not offered in this mode";
        const PathJsonObject* path = CommonData::Instance().DressPath.TryFind(static_cast<int>(cell->slot()));
        if (path != nullptr) EXPECT_NE(cell->id(), path->DeleteID);
      }
      std::vector<int> layers = Worn(*panel);
      std::sort(worn.begin(), worn.end());
      std::sort(layers.begin(), layers.end());
      EXPECT_EQ(layers, worn);
      outfits.insert(worn);
    }
    EXPECT_GT(outfits.size(), 1u) << c.name << ": every seed gave the same outfit";
    panel->Close();
    RunFrames(2);
  }
}

TEST_F(RandomOutfitTest, TheSameSeedGivesTheSameOutfit) {
  DressPanel* panel = OpenMode(kModes[0]);
  ASSERT_NE(panel, nullptr);
  Roll(*panel, 99);
  std::vector<int> first = Worn(*panel);
  Roll(*panel, 5);
  ASSERT_NE(Worn(*panel), first);
  Roll(*panel, 99);
  EXPECT_EQ(Worn(*panel), first);
}

// Items the level wants turn up far more often than among the offered cells.
TEST_F(RandomOutfitTest, AStoryLevelFavoursItsLabels) {
  ASSERT_NE(OpenMode(kModes[1]), nullptr);
  const std::vector<int> wanted = CommonData::Instance().Dic_condition.Find(3)->passLabel;
  auto carriesWanted = [&](const DressItem& cell) {
    const std::vector<int>& labels = cell.m_table.Label.typeId;
    return std::any_of(labels.begin(), labels.end(),
                       [&](int label) { return std::count(wanted.begin(), wanted.end(), label) > 0; });
  };
  auto shareWanted = [&](const std::vector<int>& labels) {
    int hits = 0, total = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
      for (DressItem* cell : RandomOutfit(seed).Choose(DressData::Instance(), labels)) {
        hits += carriesWanted(*cell) ? 1 : 0;
        ++total;
      }
    }
    return static_cast<double>(hits) / total;
  };
  const double without = shareWanted({});
  const double with = shareWanted(wanted);
  EXPECT_GT(with, without * 1.5) << "without the level's labels " << without << ", with them " << with;
}

// A roll while the previous one is still on its way is ignored rather than mixed into it.
TEST_F(RandomOutfitTest, ASecondRollInTheSameFrameIsIgnored) {
  DressPanel* panel = OpenMode(kModes[0]);
  ASSERT_NE(panel, nullptr);
  Roll(*panel, 11);
  const std::vector<int> alone = Worn(*panel);
  Roll(*panel, 12);
  DressPanelServices::Installed().nextDiceSeed = [] { return 11u; };
  panel->PutOnRandomOutfit();
  DressPanelServices::Installed().nextDiceSeed = [] { return 12u; };
  panel->PutOnRandomOutfit();
  RunFrames(3);
  EXPECT_EQ(Worn(*panel), alone);
}

}  // namespace
}  // namespace atelier

// Scoring an outfit on the evaluation screen: a full outfit (18 slots) against a level of three
// wanted labels, from a wardrobe of 2,000 items; and a crowded worst case of 200 worn items,
// each with five labels, against a level of ten wanted labels.
#include <benchmark/benchmark.h>

#include <vector>

#include "story/outfit_score.h"

namespace {

using atelier::BigEquipType;
using atelier::Condition;
using atelier::DressJsonObject;
using atelier::Table;

Table<int, DressJsonObject> Wardrobe(int count, int labelsPerItem) {
  Table<int, DressJsonObject> table("bench wardrobe");
  for (int i = 0; i < count; ++i) {
    DressJsonObject item;
    item.ID = 1000 + i;
    item.BigEquipTypeID = static_cast<BigEquipType>(1 + i % 18);
    item.typePercentage = 100 + i % 900;
    item.labelNumber3 = 10 + i % 40;
    for (int l = 0; l < labelsPerItem; ++l) {
      item.Label.typeId.push_back(1 + (i + l * 3) % 10);
      item.labelNumber.push_back(50 + (i * 7 + l) % 300);
    }
    table.Add(item.ID, item);
  }
  return table;
}

void Run(benchmark::State& state, const Condition& condition, int wardrobeSize, int labels, int worn) {
  const Table<int, DressJsonObject> wardrobe = Wardrobe(wardrobeSize, labels);
  std::vector<int> outfit;
  for (int i = 0; i < worn; ++i) outfit.push_back(1000 + (i * 37) % wardrobeSize);
  atelier::OutfitScoreRules rules;
  rules.otherMultiplier = 2;
  rules.thresholds = {150, 260, 370};
  for (auto _ : state) {
    atelier::OutfitScore score = atelier::ScoreOutfit(condition, outfit, wardrobe, rules);
    benchmark::DoNotOptimize(score.totalMicros);
  }
}

void BM_StoryEvaluate_ScoreFullOutfit(benchmark::State& state) {
  Condition condition;
  condition.passLabel = {1, 9, 4};
  condition.percentPasslabel = {500, 300, 200};
  Run(state, condition, 2000, 2, 18);
}
BENCHMARK(BM_StoryEvaluate_ScoreFullOutfit);

void BM_StoryEvaluate_ScoreCrowdedOutfit(benchmark::State& state) {
  Condition condition;
  for (int label = 1; label <= 10; ++label) {
    condition.passLabel.push_back(label);
    condition.percentPasslabel.push_back(100);
  }
  Run(state, condition, 2000, 5, 200);
}
BENCHMARK(BM_StoryEvaluate_ScoreCrowdedOutfit);

}  // namespace

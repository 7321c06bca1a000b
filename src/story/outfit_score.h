// How an outfit scores against a level's wanted labels, as a pure function of the condition, the
// worn items and the clothing table, so the same outfit always earns the same stars.
//
// Arithmetic: every contribution is an exact whole number of millionths of a point (a strength
// and a per-mille weight multiply to per-mille, a per-mille item weight makes it millionths), so
// nothing is rounded while adding up. Thresholds compare against the exact total; the displayed
// score of a line is floor(points) × the display multiplier.
//
//   OutfitScoreRules rules{.otherMultiplier = 1, .thresholds = {150, 260, 370}};
//   OutfitScore score = ScoreOutfit(condition, worn, common.DressTableData, rules);
//   score.stars;  // 0..3
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/table.h"
#include "data/table_records.h"

namespace atelier {

// Millionths of a score point.
using ScoreMicros = std::int64_t;
inline constexpr ScoreMicros kMicrosPerPoint = 1'000'000;

struct OutfitScoreRules {
  int otherMultiplier = 1;  // "OtherLabelMultiples"
  // "RatingStars": the totals for one, two and three stars. An absent threshold cannot be
  // reached.
  std::array<std::optional<int>, 3> thresholds;
};

struct OutfitScore {
  // One entry per wanted label, in the condition's order, then the other score.
  std::vector<ScoreMicros> lineMicros;
  ScoreMicros totalMicros = 0;
  int stars = 0;
  std::vector<int> scoredItems;   // Worn items that counted, in worn order.
  std::vector<int> unknownItems;  // Worn IDs without a clothing record (not scored).

  // Points of line j as a float (the panel's Score_list).
  float LinePoints(std::size_t j) const;
  float TotalPoints() const;
  // floor(points of line j) × multiplier.
  std::int64_t DisplayedLineScore(std::size_t j, int displayMultiplier) const;
};

// Body, eyes, brows and mouth belong to the bare character and never score.
bool IsScoredSlot(BigEquipType slot);

// Scores the worn items (IDs in worn order) against `condition`. A strength or weight list that
// stops short reads 0 for the missing entries.
OutfitScore ScoreOutfit(const Condition& condition, const std::vector<int>& wornItems,
                        const Table<int, DressJsonObject>& dressTable, const OutfitScoreRules& rules);

// Stars for an exact total: 3, 2 or 1 from the highest threshold reached, else 0.
int StarsForTotal(ScoreMicros totalMicros, const std::array<std::optional<int>, 3>& thresholds);

// The grade letter by star count: "f", "b", "a", "s"; counts outside 0..3 are clamped.
std::string GradeForStars(int stars);

// Reads "RatingStars" text ("150#260#370"). Missing or bad parts stay absent; `error` names
// what was wrong (empty when all three are good).
std::array<std::optional<int>, 3> ParseRatingStars(const std::string& text, std::string& error);

}  // namespace atelier

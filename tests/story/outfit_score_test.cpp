/*
 * Checks the scoring of an outfit with small hand-made tables instead of the shipped ones.
 * ScoreOutfit() turns the worn ids into one line per wanted label plus a last line for other
 * points, and their sum is compared with the thresholds to give stars and a grade. Scores are held
 * as whole micros, so the tests convert their points before comparing. Item strengths and label
 * weights are in thousandths where they scale a score.
 */
#include "story/outfit_score.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace atelier {
namespace {

// labels and strengths run in parallel, and strengths may be shorter. other is the strength used
// for the other score, and weight scales both in thousandths: strength 300 at weight 500 counts as
// 150.
DressJsonObject Item(int id, BigEquipType slot, std::vector<int> labels, std::vector<int> strengths,
                     int other, int weight) {
  DressJsonObject item;
  item.ID = id;
  item.BigEquipTypeID = slot;
  item.Label.typeId = std::move(labels);
  item.labelNumber = std::move(strengths);
  item.labelNumber3 = other;
  item.typePercentage = weight;
  return item;
}

// A small wardrobe with one item per scoring rule worth telling apart.
Table<int, DressJsonObject> Wardrobe() {
  Table<int, DressJsonObject> table("test wardrobe");
  for (const DressJsonObject& item : {
           Item(100, BigEquipType::Coat, {5, 9}, {300, 50}, 40, 500),  // wanted and unwanted
           Item(101, BigEquipType::Skirt, {9}, {70}, 40, 500),         // nothing wanted
           Item(102, BigEquipType::Body, {5}, {1000}, 100, 1000),      // bare-character slots
           Item(103, BigEquipType::Eye, {5}, {1000}, 100, 1000),
           Item(104, BigEquipType::Brow, {5}, {1000}, 100, 1000),
           Item(105, BigEquipType::Mouth, {}, {}, 100, 1000),
           Item(106, BigEquipType::Dress, {5}, {200}, 20, 1000),            // all wanted
           Item(107, BigEquipType::Shoes, {}, {}, 10, 100),                 // no labels at all
           Item(108, BigEquipType::HeadDress, {5, 5}, {100, 50}, 0, 1000),  // a wanted label twice
           Item(109, BigEquipType::Neck, {5, 7}, {300}, 0, 1000),           // strengths stop short
           Item(110, BigEquipType::Wing, {5, 9}, {100, 0}, 30, 1000),  // mixed, for a doubled wanted label
           Item(111, BigEquipType::Dress, {5}, {260}, 0, 1000),
           Item(112, BigEquipType::Dress, {5}, {370}, 0, 1000),
           Item(113, BigEquipType::Sock, {9}, {}, 999, 1),  // 0.999 other points
           Item(114, BigEquipType::Dress, {5}, {369}, 0, 1000),
       }) {
    // Keyed by the item's own ID, which is what the worn lists refer to.
    table.Add(item.ID, item);
  }
  return table;
}

// weights belong to labels by position, in thousandths; a label without a weight reads 0.
Condition Wanted(std::vector<int> labels, std::vector<int> weights) {
  Condition condition;
  condition.passLabel = std::move(labels);
  condition.percentPasslabel = std::move(weights);
  return condition;
}

// linePoints has one entry more than the condition has labels, so it holds a single entry when
// nothing is wanted. Grades follow the stars: 0 is "f", 1 is "b", 2 is "a" and 3 is "s".
struct ScoreCase {
  const char* name;
  Condition condition;
  std::vector<int> worn;
  int otherMultiplier;
  std::vector<double> linePoints;  // Wanted labels in order, then the other score.
  double total;
  int stars;
  const char* grade;
};

// Points needed for one, two and three stars. Reaching a value exactly is enough.
const std::array<std::optional<int>, 3> kThresholds = {150, 260, 370};

TEST(OutfitScoreTest, ScoresEveryRuleAndThreshold) {
  const Table<int, DressJsonObject> wardrobe = Wardrobe();
  // In the first case the coat gives 300 × 0.5 × 0.8 = 120 wanted and 40 × 0.5 = 20 other points,
  // and the skirt gives 40 × 0.5 × 2 = 40, so the other line is 60. A label asked for twice fills
  // both lines when all of the item's labels are wanted (200 × 0.6 and 200 × 0.4), but only the
  // first line for a mixed item (100 × 0.6, then 0).
  const std::vector<ScoreCase> cases = {
      // Mixed item: wanted part weighted, unwanted part without the multiplier; the skirt has no
      // wanted label and gets the multiplier.
      {"mixed and other", Wanted({5}, {800}), {100, 101}, 2, {120, 60}, 180, 1, "b"},
      {"bare slots never score", Wanted({5}, {1000}), {102, 103, 104, 105}, 1, {0, 0}, 0, 0, "f"},
      {"all wanted, label asked twice", Wanted({5, 5}, {600, 400}), {106}, 1, {120, 80, 0}, 200, 1, "b"},
      {"mixed, label asked twice", Wanted({5, 5}, {600, 400}), {110}, 3, {60, 0, 30}, 90, 0, "f"},
      {"item carries a wanted label twice", Wanted({5}, {1000}), {108}, 1, {150, 0}, 150, 1, "b"},
      {"no labels is other", Wanted({5}, {1000}), {107}, 3, {0, 3}, 3, 0, "f"},
      {"short strengths and weights read 0", Wanted({5, 7}, {800}), {109}, 1, {240, 0, 0}, 240, 1, "b"},
      {"no wanted labels", Wanted({}, {}), {106, 107}, 1, {21}, 21, 0, "f"},
      {"exactly two stars", Wanted({5}, {1000}), {111}, 1, {260, 0}, 260, 2, "a"},
      {"exactly three stars", Wanted({5}, {1000}), {112}, 1, {370, 0}, 370, 3, "s"},
      {"just under three stars", Wanted({5}, {1000}), {114, 113}, 1, {369, 0.999}, 369.999, 2, "a"},
      {"unknown item skipped", Wanted({5}, {1000}), {999, 111}, 1, {260, 0}, 260, 2, "a"},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    OutfitScoreRules rules;
    rules.otherMultiplier = c.otherMultiplier;
    rules.thresholds = kThresholds;
    const OutfitScore score = ScoreOutfit(c.condition, c.worn, wardrobe, rules);
    ASSERT_EQ(score.lineMicros.size(), c.linePoints.size());
    for (std::size_t j = 0; j < c.linePoints.size(); ++j) {
      // Adding 0.5 before the cast rounds to the nearest micro, because values such as 0.999 have
      // no exact binary form.
      EXPECT_EQ(score.lineMicros[j], static_cast<ScoreMicros>(c.linePoints[j] * kMicrosPerPoint + 0.5))
          << "line " << j;
    }
    EXPECT_EQ(score.totalMicros, static_cast<ScoreMicros>(c.total * kMicrosPerPoint + 0.5));
    EXPECT_EQ(score.stars, c.stars);
    EXPECT_EQ(GradeForStars(score.stars), c.grade);
  }
}

TEST(OutfitScoreTest, ReportsScoredAndUnknownItemsInWornOrder) {
  const Table<int, DressJsonObject> wardrobe = Wardrobe();
  // 102 is in the table but in a slot that does not score, so it appears in neither list.
  const OutfitScore score = ScoreOutfit(Wanted({5}, {1000}), {106, 102, 999, 100, 888}, wardrobe, {});
  EXPECT_EQ(score.scoredItems, (std::vector<int>{106, 100}));
  EXPECT_EQ(score.unknownItems, (std::vector<int>{999, 888}));
}

TEST(OutfitScoreTest, BareOutfitPassesOnlyWithAZeroFirstThreshold) {
  const Table<int, DressJsonObject> wardrobe = Wardrobe();
  OutfitScoreRules rules;
  // The total is 0 here, and 0 reaches a threshold of 0.
  rules.thresholds = {0, 260, 370};
  EXPECT_EQ(ScoreOutfit(Wanted({5}, {1000}), {102, 103, 104, 105}, wardrobe, rules).stars, 1);
}

TEST(OutfitScoreTest, DisplayedScoreFloorsThePointsBeforeMultiplying) {
  const Table<int, DressJsonObject> wardrobe = Wardrobe();
  // 369 wanted points; 0.999 + 0.999 other points.
  const OutfitScore score = ScoreOutfit(Wanted({5}, {1000}), {114, 113, 113}, wardrobe, {});
  EXPECT_EQ(score.DisplayedLineScore(0, 10), 3690);
  // Multiplying before the floor would give 19.
  EXPECT_EQ(score.DisplayedLineScore(1, 10), 10);  // floor(1.998) × 10
  EXPECT_EQ(score.DisplayedLineScore(7, 10), 0);   // no such line
  EXPECT_FLOAT_EQ(score.LinePoints(1), 1.998f);
}

TEST(OutfitScoreTest, HugeTableValuesSaturateInsteadOfWrapping) {
  Table<int, DressJsonObject> wardrobe("huge");
  wardrobe.Add(1, Item(1, BigEquipType::Dress, {5}, {2'000'000'000}, 0, 2'000'000'000));
  wardrobe.Add(2, Item(2, BigEquipType::Coat, {5}, {2'000'000'000}, 0, 2'000'000'000));
  OutfitScoreRules rules;
  rules.thresholds = kThresholds;
  // Strength, item weight and label weight multiply to 8 × 10^27, far beyond the 9.2 × 10^18 a
  // signed 64-bit integer can hold. A wrapped total could turn negative or small, so it must stay
  // positive and still earn three stars. The second item puts the sum under the same strain.
  const OutfitScore score = ScoreOutfit(Wanted({5}, {2'000'000'000}), {1, 2}, wardrobe, rules);
  EXPECT_GT(score.totalMicros, 0);
  EXPECT_EQ(score.stars, 3);
}

TEST(OutfitScoreTest, MissingThresholdsCannotBeReached) {
  // 300 points pass the first threshold, and the absent second one is not treated as 0.
  EXPECT_EQ(StarsForTotal(300 * kMicrosPerPoint, {150, std::nullopt, 370}), 1);
  EXPECT_EQ(StarsForTotal(1000 * kMicrosPerPoint, {std::nullopt, std::nullopt, std::nullopt}), 0);
}

TEST(OutfitScoreTest, ParsesRatingStarsAndNamesWhatIsWrong) {
  struct ParseCase {
    std::string text;
    std::array<std::optional<int>, 3> thresholds;
    bool ok;
  };
  // A bad or empty field leaves only its own place unset, and the good ones keep their positions.
  // The error is empty only for exactly three numbers: a fourth is reported, though the first
  // three are still returned.
  const std::vector<ParseCase> cases = {
      {"150#260#370", {150, 260, 370}, true},
      {"150#x#370", {150, std::nullopt, 370}, false},
      {"150#260", {150, 260, std::nullopt}, false},
      {"1#2#3#4", {1, 2, 3}, false},
      {"", {std::nullopt, std::nullopt, std::nullopt}, false},
      {"150##370", {150, std::nullopt, 370}, false},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_EQ(ParseRatingStars(c.text, error), c.thresholds);
    EXPECT_EQ(error.empty(), c.ok) << error;
  }
}

}  // namespace
}  // namespace atelier

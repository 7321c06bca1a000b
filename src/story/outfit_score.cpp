/*
 * Turns the worn items and a level's wanted labels into whole-number scores, stars and a grade
 * letter. ScoreOutfit sorts each scored item into one of three cases by how many of its labels are
 * wanted, and adds its share to the line of a wanted label or to the last line, which collects the
 * rest. The lines are then summed and StarsForTotal compares the sum with the thresholds, which
 * ParseRatingStars can read from text. No state is kept between calls, and floating point appears
 * only in the point getters.
 */
#include "story/outfit_score.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

namespace atelier {

namespace {

constexpr ScoreMicros kMax = std::numeric_limits<ScoreMicros>::max();
constexpr ScoreMicros kMin = std::numeric_limits<ScoreMicros>::min();

// Table values are outside data: a product or sum that would overflow saturates instead of
// wrapping, so an absurd row gives an absurd but well-defined score.
ScoreMicros Mul(ScoreMicros a, ScoreMicros b) {
  ScoreMicros out = 0;
  // The signs tell which way the true product went: equal signs saturate upward, different ones
  // downward. A zero factor cannot overflow, so it needs no case.
  if (__builtin_mul_overflow(a, b, &out)) return (a < 0) == (b < 0) ? kMax : kMin;
  return out;
}

ScoreMicros Add(ScoreMicros a, ScoreMicros b) {
  ScoreMicros out = 0;
  // A sum overflows only when both operands have the same sign, so the sign of `b` is enough to
  // pick the limit.
  if (__builtin_add_overflow(a, b, &out)) return b > 0 ? kMax : kMin;
  return out;
}

int At(const std::vector<int>& values, std::size_t index) {
  return index < values.size() ? values[index] : 0;
}

bool Contains(const std::vector<int>& values, int value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// floor(a / b) for b > 0.
ScoreMicros FloorDiv(ScoreMicros a, ScoreMicros b) {
  ScoreMicros q = a / b;
  // Division truncates toward zero, so a negative quotient with a remainder is one too high:
  // -1,500,000 / 1,000,000 gives -1 and becomes -2.
  if (a % b != 0 && a < 0) --q;
  return q;
}

}  // namespace

float OutfitScore::LinePoints(std::size_t j) const {
  if (j >= lineMicros.size()) return 0;
  return static_cast<float>(static_cast<double>(lineMicros[j]) / kMicrosPerPoint);
}

float OutfitScore::TotalPoints() const {
  return static_cast<float>(static_cast<double>(totalMicros) / kMicrosPerPoint);
}

std::int64_t OutfitScore::DisplayedLineScore(std::size_t j, int displayMultiplier) const {
  if (j >= lineMicros.size()) return 0;
  // Floors before multiplying: 2,700,000 millionths with a multiplier of 10 show 20, not 27.
  return Mul(FloorDiv(lineMicros[j], kMicrosPerPoint), displayMultiplier);
}

bool IsScoredSlot(BigEquipType slot) {
  return slot != BigEquipType::Body && slot != BigEquipType::Eye && slot != BigEquipType::Brow &&
         slot != BigEquipType::Mouth;
}

OutfitScore ScoreOutfit(const Condition& condition, const std::vector<int>& wornItems,
                        const Table<int, DressJsonObject>& dressTable, const OutfitScoreRules& rules) {
  const std::vector<int>& wanted = condition.passLabel;
  const std::size_t n = wanted.size();
  OutfitScore score;
  score.lineMicros.assign(n + 1, 0);
  // The reference stays valid because lineMicros keeps its size from here on.
  ScoreMicros& other = score.lineMicros[n];

  for (int id : wornItems) {
    const DressJsonObject* item = dressTable.TryFind(id);
    if (item == nullptr) {
      score.unknownItems.push_back(id);
      continue;
    }
    // An item in such a slot ends up in neither scoredItems nor unknownItems.
    if (!IsScoredSlot(item->BigEquipTypeID)) continue;
    score.scoredItems.push_back(id);

    const std::vector<int>& labels = item->Label.typeId;
    const ScoreMicros weight = item->typePercentage;
    // (O × G) / 1000 points is O × G × 1000 millionths.
    const ScoreMicros otherPart = Mul(Mul(item->labelNumber3, weight), 1000);
    std::size_t wantedCount = 0;
    for (int label : labels) wantedCount += Contains(wanted, label) ? 1 : 0;

    // Tested first so that an item without labels lands here too, and not in the next case, where
    // 0 would equal its label count. A labelNumber3 of 50 at weight 400 makes 20,000,000
    // millionths, or 20 points, before the multiplier.
    if (wantedCount == 0) {
      other = Add(other, Mul(otherPart, rules.otherMultiplier));
    } else if (wantedCount == labels.size()) {
      // Every label is wanted: it counts at every place the level asks for it.
      for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = 0; j < n; ++j) {
          // Keeps looking after a match, so a label wanted at two places scores in both lines.
          // Strength 200, percentage 500 and weight 300 give 30,000,000 millionths, or 30 points,
          // at each.
          if (wanted[j] != labels[i]) continue;
          // (S × P) / 1000 × (G / 1000) points.
          score.lineMicros[j] =
              Add(score.lineMicros[j],
                  Mul(Mul(At(item->labelNumber, i), At(condition.percentPasslabel, j)), weight));
        }
      }
    } else {
      // Mixed: a wanted label counts at its first place only; each unwanted one adds the other
      // part without the other multiplier.
      for (std::size_t i = 0; i < labels.size(); ++i) {
        const auto place = std::find(wanted.begin(), wanted.end(), labels[i]);
        if (place == wanted.end()) {
          other = Add(other, otherPart);
          continue;
        }
        const std::size_t j = static_cast<std::size_t>(place - wanted.begin());
        score.lineMicros[j] =
            Add(score.lineMicros[j],
                Mul(Mul(At(item->labelNumber, i), At(condition.percentPasslabel, j)), weight));
      }
    }
  }

  for (ScoreMicros line : score.lineMicros) score.totalMicros = Add(score.totalMicros, line);
  score.stars = StarsForTotal(score.totalMicros, rules.thresholds);
  return score;
}

int StarsForTotal(ScoreMicros totalMicros, const std::array<std::optional<int>, 3>& thresholds) {
  // Runs from the top so that the highest threshold reached wins. With 150, 260 and 370, exactly
  // 260 points earn two stars, and one millionth less earns one.
  for (int stars = 3; stars >= 1; --stars) {
    const std::optional<int>& threshold = thresholds[static_cast<std::size_t>(stars - 1)];
    if (threshold && totalMicros >= Mul(*threshold, kMicrosPerPoint)) return stars;
  }
  return 0;
}

std::string GradeForStars(int stars) {
  static constexpr const char* kGrades[] = {"f", "b", "a", "s"};
  // The clamp keeps the index inside the array: 7 reads "s" and -1 reads "f".
  return kGrades[std::clamp(stars, 0, 3)];
}

std::array<std::optional<int>, 3> ParseRatingStars(const std::string& text, std::string& error) {
  std::array<std::optional<int>, 3> thresholds;
  error.clear();
  std::string_view rest = text;
  std::size_t part = 0;
  bool more = true;
  while (more) {
    const std::size_t cut = rest.find('#');
    const std::string_view piece = rest.substr(0, cut);
    // Noted before the piece is judged, so a trailing "#" still leads to one more, empty piece:
    // "150#260#" reports part 3.
    more = cut != std::string_view::npos;
    // A fourth piece ends the loop; the three thresholds already read are kept.
    if (part >= thresholds.size()) {
      if (error.empty()) error = "has more than 3 thresholds";
      break;
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // from_chars stops at the first character it cannot use, so the end is compared as well: "26x"
    // would otherwise pass as 26.
    if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size()) {
      // Only the first error is kept, but reading goes on: "150#x#370" names part 2 and still sets
      // the first and third thresholds.
      if (error.empty())
        error = "part " + std::to_string(part + 1) + " \"" + std::string(piece) + "\" is not an integer";
    } else {
      thresholds[part] = value;
    }
    ++part;
    if (more) rest.remove_prefix(cut + 1);
  }
  if (error.empty() && part < thresholds.size())
    error = "has " + std::to_string(part) + " of the 3 thresholds";
  return thresholds;
}

}  // namespace atelier

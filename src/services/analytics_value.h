// A value sent with an analytics event or user property: text, a whole number, a real number,
// a flag or a date-time. Each kind has a text form (what the analytics service receives) and a
// JSON form (what the event record keeps).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/date_time_codec.h"

namespace atelier {

class AnalyticsValue {
 public:
  AnalyticsValue(const char* text) : value_(std::string(text)) {}            // NOLINT: implicit by design
  AnalyticsValue(std::string text) : value_(std::move(text)) {}              // NOLINT
  AnalyticsValue(int number) : value_(static_cast<std::int64_t>(number)) {}  // NOLINT
  AnalyticsValue(std::int64_t number) : value_(number) {}                    // NOLINT
  AnalyticsValue(double number) : value_(number) {}                          // NOLINT
  AnalyticsValue(bool flag) : value_(flag) {}                                // NOLINT
  AnalyticsValue(SystemTime time) : value_(time) {}                          // NOLINT

  // Decimal numbers, "True"/"False", date-times in the store's fixed text form.
  std::string Text() const;
  // Numbers and flags as JSON numbers and booleans, everything else as its text.
  nlohmann::ordered_json ToJson() const;

  bool operator==(const AnalyticsValue&) const = default;

 private:
  std::variant<std::string, std::int64_t, double, bool, SystemTime> value_;
};

// Event parameters, sent in this order.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

}  // namespace atelier

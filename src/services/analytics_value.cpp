/*
 * Gives a stored value its text and JSON forms by visiting the variant with one lambda per kind.
 * Date-times share FormatDateTimeText, so both forms agree on them.
 */
#include "services/analytics_value.h"

#include <cstdio>

namespace atelier {

namespace {
// Merges the lambdas into one callable. Each alternative has a lambda of exactly its own type, so
// a flag is not converted to a number.
template <class... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

// Fifteen significant digits: 3 * 0.01 reads "0.03", not its binary neighbour.
std::string RealText(double number) {
  // The longest result, such as "-1.23456789012345e-308", takes 22 characters and fits with its
  // end mark.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.15g", number);
  return buffer;
}
}  // namespace

std::string AnalyticsValue::Text() const {
  return std::visit(Overloaded{
                        [](const std::string& text) { return text; },
                        [](std::int64_t number) { return std::to_string(number); },
                        [](double number) { return RealText(number); },
                        [](bool flag) { return std::string(flag ? "True" : "False"); },
                        [](SystemTime time) { return FormatDateTimeText(time); },
                    },
                    value_);
}

// Real numbers are not rounded here: 0.1 + 0.2 is "0.3" in Text but 0.30000000000000004 in JSON.
nlohmann::ordered_json AnalyticsValue::ToJson() const {
  return std::visit(Overloaded{
                        [](const std::string& text) { return nlohmann::ordered_json(text); },
                        [](std::int64_t number) { return nlohmann::ordered_json(number); },
                        [](double number) { return nlohmann::ordered_json(number); },
                        [](bool flag) { return nlohmann::ordered_json(flag); },
                        [](SystemTime time) { return nlohmann::ordered_json(FormatDateTimeText(time)); },
                    },
                    value_);
}

}  // namespace atelier

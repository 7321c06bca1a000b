/*
 * Checks a stored setting against a type and range, and logs one line when it does not fit; the
 * caller then supplies the default.
 */
#include "data/stored_setting.h"

#include <variant>

#include "platform/log.h"

namespace atelier {

std::string DescribeStoredValue(const PrefsStore::Value& value) {
  if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
  // Prints six decimals, so 0.5 is logged as 0.500000.
  if (const double* real = std::get_if<double>(&value)) return std::to_string(*real);
  return "\"" + std::get<std::string>(value) + "\"";
}

void LogBadStoredValue(std::string_view reader, std::string_view key, const PrefsStore::Value& value,
                       std::string_view expected) {
  platform::Log(std::string(reader) + ": stored " + std::string(key) + " " + DescribeStoredValue(value) +
                " is not " + std::string(expected) + "; using the default");
}

std::optional<int> ReadStoredWhole(PrefsStore& store, std::string_view reader, const char* key, int low,
                                   int high, std::string_view expected) {
  // TryGet, unlike GetInt, writes no default for a missing key.
  const std::optional<PrefsStore::Value> value = store.TryGet(key);
  if (!value) return std::nullopt;
  const int* number = std::get_if<int>(&*value);
  // Both bounds are included. A double is refused even when whole, such as 50.0.
  if (number != nullptr && *number >= low && *number <= high) return *number;
  LogBadStoredValue(reader, key, *value, expected);
  return std::nullopt;
}

}  // namespace atelier

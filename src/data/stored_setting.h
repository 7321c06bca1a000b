// Reading the settings of our own from the player state store: a key that is missing means the
// default, a stored value of the wrong type or out of range is logged in one line naming who reads
// it, the key and the value, and the default is used; what is stored is left alone.
//
//   ReadStoredWhole(store, "settings", "SettingsMusicVolume", 0, 100, "a volume from 0 to 100");
//   -> "settings: stored SettingsMusicVolume 250 is not a volume from 0 to 100; using the default"
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/prefs_store.h"

namespace atelier {

// The stored value as the log line shows it: a number as itself, a text in double quotes.
std::string DescribeStoredValue(const PrefsStore::Value& value);
// The one line for a stored value that is not `expected`.
void LogBadStoredValue(std::string_view reader, std::string_view key, const PrefsStore::Value& value,
                       std::string_view expected);
// A stored whole number in [low, high]; nothing when absent, and nothing after the log line when
// it is anything else.
std::optional<int> ReadStoredWhole(PrefsStore& store, std::string_view reader, const char* key, int low,
                                   int high, std::string_view expected);

}  // namespace atelier

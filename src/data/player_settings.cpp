#include "data/player_settings.h"

#include <algorithm>
#include <optional>
#include <string>
#include <variant>

#include "data/language_manager.h"
#include "data/prefs_store.h"
#include "platform/log.h"

namespace atelier {

namespace {

// A stored whole number in [low, high]; nothing when absent, logged when bad.
std::optional<int> ReadWhole(PrefsStore& store, const char* key, int low, int high, const char* expected) {
  const std::optional<PrefsStore::Value> value = store.TryGet(key);
  if (!value) return std::nullopt;
  const int* number = std::get_if<int>(&*value);
  if (number != nullptr && *number >= low && *number <= high) return *number;
  std::string shown;
  if (number != nullptr) {
    shown = std::to_string(*number);
  } else if (const double* real = std::get_if<double>(&*value)) {
    shown = std::to_string(*real);
  } else {
    shown = "\"" + std::get<std::string>(*value) + "\"";
  }
  platform::Log(std::string("settings: stored ") + key + " " + shown + " is not " + expected +
                "; using the default");
  return std::nullopt;
}

}  // namespace

bool PlayerSettings::IsOfferedLanguage(int row) {
  return row == kSystemLanguage || row == LanguageManager::kEnglishRow ||
         row == LanguageManager::kChineseSimplifiedRow || row == LanguageManager::kChineseTraditionalRow;
}

PlayerSettings PlayerSettings::Read(PrefsStore& store) {
  PlayerSettings settings;
  if (auto percent = ReadWhole(store, kMusicVolumeKey, 0, 100, "a volume from 0 to 100")) {
    settings.musicVolumePercent = *percent;
  }
  if (auto mode = ReadWhole(store, kDisplayModeKey, 0, 1, "0 (window) or 1 (full screen)")) {
    settings.displayMode = static_cast<DisplayMode>(*mode);
  }
  if (auto row = ReadWhole(store, kLanguageKey, 0, LanguageManager::kUnknownRow, "an offered language")) {
    if (IsOfferedLanguage(*row)) {
      settings.languageRow = *row;
    } else {
      platform::Log("settings: stored " + std::string(kLanguageKey) + " " + std::to_string(*row) +
                    " is not an offered language; using the system's");
    }
  }
  return settings;
}

void PlayerSettings::WriteMusicVolume(PrefsStore& store, int percent) {
  store.SetInt(kMusicVolumeKey, std::clamp(percent, 0, 100));
}

void PlayerSettings::WriteDisplayMode(PrefsStore& store, DisplayMode mode) {
  store.SetInt(kDisplayModeKey, static_cast<int>(mode));
}

void PlayerSettings::WriteLanguage(PrefsStore& store, int languageRow) {
  if (!IsOfferedLanguage(languageRow)) {
    platform::Log("settings: language row " + std::to_string(languageRow) + " is not offered; not stored");
    return;
  }
  store.SetInt(kLanguageKey, languageRow);
}

}  // namespace atelier

/*
 * Converts between the prefs store and a PlayerSettings value. Read starts from the struct's
 * defaults and replaces a field only when its stored number passes the checks, so one bad key
 * leaves the others intact. The writers each store a single key, limiting or refusing values so
 * that Read will accept them later.
 */
#include "data/player_settings.h"

#include <algorithm>
#include <optional>
#include <string>

#include "data/language_manager.h"
#include "data/prefs_store.h"
#include "data/stored_setting.h"
#include "platform/log.h"

namespace atelier {

namespace {

constexpr std::string_view kReader = "settings";

}  // namespace

bool PlayerSettings::IsOfferedLanguage(int row) {
  // Read and WriteLanguage both rely on this list, so a row added here becomes loadable and
  // storable together.
  return row == kSystemLanguage || row == LanguageManager::kEnglishRow ||
         row == LanguageManager::kChineseSimplifiedRow || row == LanguageManager::kChineseTraditionalRow;
}

PlayerSettings PlayerSettings::Read(PrefsStore& store) {
  PlayerSettings settings;
  if (auto percent = ReadStoredWhole(store, kReader, kMusicVolumeKey, 0, 100, "a volume from 0 to 100")) {
    settings.musicVolumePercent = *percent;
  }
  if (auto mode = ReadStoredWhole(store, kReader, kDisplayModeKey, 0, 1, "0 (window) or 1 (full screen)")) {
    // The cast relies on the 0 to 1 range above matching the DisplayMode values; a new mode needs
    // a wider range.
    settings.displayMode = static_cast<DisplayMode>(*mode);
  }
  if (auto percent = ReadStoredWhole(store, kReader, kInterfaceScaleKey, kMinInterfaceScalePercent,
                                     kMaxInterfaceScalePercent,
                                     "an interface size from " + std::to_string(kMinInterfaceScalePercent) +
                                         " to " + std::to_string(kMaxInterfaceScalePercent) + " percent")) {
    settings.interfaceScalePercent = *percent;
  }
  // The range is only a first filter: it can let through rows that are not offered, which the
  // check below turns away, keeping kSystemLanguage.
  if (auto row = ReadStoredWhole(store, kReader, kLanguageKey, 0, LanguageManager::kUnknownRow,
                                 "an offered language")) {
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

void PlayerSettings::WriteInterfaceScale(PrefsStore& store, int percent) {
  // Only the ends are enforced, not the step: 150 becomes 110, but 95 is stored as 95.
  store.SetInt(kInterfaceScaleKey, std::clamp(percent, kMinInterfaceScalePercent, kMaxInterfaceScalePercent));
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

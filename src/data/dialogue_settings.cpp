/*
 * Reads the dialogue settings from the player store, checks each on its own and turns them into
 * text speed and waiting time. Read starts from the defaults and overwrites only what passes, so
 * one bad value does not affect the others. The writers store what they are given, without a range
 * check.
 */
#include "data/dialogue_settings.h"

#include <cmath>
#include <optional>
#include <string>
#include <variant>

#include "data/prefs_store.h"
#include "data/stored_setting.h"

namespace atelier {

namespace {

constexpr std::string_view kReader = "dialogue settings";

void LogBad(const char* key, const PrefsStore::Value& value, const std::string& expected) {
  LogBadStoredValue(kReader, key, value, expected);
}

// A stored number (integer or float) in [0, max]; nothing when absent, logged when bad.
std::optional<float> ReadSeconds(PrefsStore& store, const char* key, float max) {
  const std::optional<PrefsStore::Value> value = store.TryGet(key);
  if (!value) return std::nullopt;
  // Starts outside the valid range, so a value that is neither int nor double fails the check
  // below and is logged.
  double seconds = -1;
  if (const int* number = std::get_if<int>(&*value)) seconds = *number;
  if (const double* real = std::get_if<double>(&*value)) seconds = *real;
  // The range is tested as a double, before narrowing; isfinite turns away NaN and infinities.
  if (std::isfinite(seconds) && seconds >= 0 && seconds <= max) return static_cast<float>(seconds);
  LogBad(key, *value, "a number of seconds from 0 to " + std::to_string(max));
  return std::nullopt;
}

}  // namespace

DialogueSettings DialogueSettings::Read(PrefsStore& store) {
  DialogueSettings settings;
  if (const std::optional<PrefsStore::Value> value = store.TryGet(kTextSpeedKey)) {
    const int* number = std::get_if<int>(&*value);
    // Checked before the cast, so only the numbers 0 to 3 become a TextSpeed. A 2 stored as a
    // float is refused, since only the int alternative is looked at.
    if (number != nullptr && *number >= static_cast<int>(TextSpeed::Instant) &&
        *number <= static_cast<int>(TextSpeed::Slow)) {
      settings.textSpeed = static_cast<TextSpeed>(*number);
    } else {
      LogBad(kTextSpeedKey, *value, "a text speed from 0 (instant) to 3 (slow)");
    }
  }
  if (auto seconds = ReadSeconds(store, kAutoBaseKey, kMaxAutoBaseSeconds))
    settings.autoBaseSeconds = *seconds;
  if (auto seconds = ReadSeconds(store, kAutoPerCharacterKey, kMaxAutoSecondsPerCharacter)) {
    settings.autoSecondsPerCharacter = *seconds;
  }
  return settings;
}

void DialogueSettings::WriteTextSpeed(PrefsStore& store, TextSpeed speed) {
  store.SetInt(kTextSpeedKey, static_cast<int>(speed));
}

// A value above the limits is stored all the same, and the next Read logs it and uses the default.
void DialogueSettings::WriteAutoPlay(PrefsStore& store, float baseSeconds, float secondsPerCharacter) {
  store.SetFloat(kAutoBaseKey, baseSeconds);
  store.SetFloat(kAutoPerCharacterKey, secondsPerCharacter);
}

float DialogueSettings::CharactersPerSecond() const {
  switch (textSpeed) {
    case TextSpeed::Instant:
      return 0;
    case TextSpeed::Fast:
      return 80;
    case TextSpeed::Normal:
      return 40;
    case TextSpeed::Slow:
      return 20;
  }
  // Reached only by a number outside the enumerators; it gets the Normal speed.
  return 40;
}

float DialogueSettings::AutoPlayWaitSeconds(std::size_t characters) const {
  // With the defaults, 20 characters wait 1 + 0.05 * 20 = 2 seconds; an empty line waits the base
  // time alone.
  return autoBaseSeconds + autoSecondsPerCharacter * static_cast<float>(characters);
}

}  // namespace atelier

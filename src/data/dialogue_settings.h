// The player's dialogue settings: how fast a line's text appears and how long auto-play lets a
// line stand. They live in the player state store under keys of our own; a settings window only
// writes them, and the dialogue reads them when it opens. A key that is missing means the
// default; a stored value of the wrong type or out of range is logged (one line naming the key
// and the value) and the default is used, without touching what is stored.
//
//   DialogueSettings settings = DialogueSettings::Read(PrefsStore::Instance());
//   float wait = settings.AutoPlayWaitSeconds(utf8::CharacterCount(line));
#pragma once

#include <cstddef>

namespace atelier {

class PrefsStore;

// How fast a dialogue line appears, slowest last. Stored as its number.
enum class TextSpeed : int { Instant = 0, Fast = 1, Normal = 2, Slow = 3 };

struct DialogueSettings {
  static constexpr const char* kTextSpeedKey = "DialogTextSpeed";
  static constexpr const char* kAutoBaseKey = "DialogAutoBaseSeconds";
  static constexpr const char* kAutoPerCharacterKey = "DialogAutoSecondsPerChar";
  // The ranges a stored value must lie in.
  static constexpr float kMaxAutoBaseSeconds = 10.0f;
  static constexpr float kMaxAutoSecondsPerCharacter = 0.5f;

  // Instant unless the player chose otherwise: a line then shows whole and a tap goes on, as the
  // dialogue always did; letter-by-letter lines are the player's choice.
  TextSpeed textSpeed = TextSpeed::Instant;
  // Auto-play lets a fully shown line stand this long plus the time per character.
  float autoBaseSeconds = 1.0f;
  float autoSecondsPerCharacter = 0.05f;

  // The settings as stored; defaults for missing or bad values. Writes nothing.
  static DialogueSettings Read(PrefsStore& store);
  static void WriteTextSpeed(PrefsStore& store, TextSpeed speed);
  static void WriteAutoPlay(PrefsStore& store, float baseSeconds, float secondsPerCharacter);

  // Characters per second while a line appears; 0 for Instant (the whole line at once).
  float CharactersPerSecond() const;
  // How long auto-play waits once a line of `characters` characters is fully shown.
  float AutoPlayWaitSeconds(std::size_t characters) const;
};

}  // namespace atelier

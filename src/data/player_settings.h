// The settings window's own choices beside the dialogue's: how loud the music plays, window or
// full screen, how large the interface is drawn, and the language to start in. They live in the player state
// store under keys of our own; the music's on/off stays GameData's music switch. A key that is missing means
// the default; a stored value of the wrong type or out of range is logged (one line naming the key and the
// value) and the default is used, without touching what is stored.
//
//   PlayerSettings settings = PlayerSettings::Read(PrefsStore::Instance());
//   platform::Audio::SetMusicVolume(settings.musicVolumePercent / 100.0f);
#pragma once

namespace atelier {

class PrefsStore;

enum class DisplayMode : int { Window = 0, FullScreen = 1 };

struct PlayerSettings {
  static constexpr const char* kMusicVolumeKey = "SettingsMusicVolume";
  static constexpr const char* kDisplayModeKey = "SettingsDisplayMode";
  static constexpr const char* kLanguageKey = "SettingsLanguage";
  static constexpr const char* kInterfaceScaleKey = "SettingsInterfaceScale";
  // The interface sizes the window offers, in percent of the layouts' own size. Larger sizes
  // would push the home screen's cards, laid out to fill the reference screen, off its top.
  static constexpr int kMinInterfaceScalePercent = 80;
  static constexpr int kMaxInterfaceScalePercent = 110;
  static constexpr int kInterfaceScaleStepPercent = 10;
  // The language rows the window offers; kSystemLanguage follows the desktop's locale.
  static constexpr int kSystemLanguage = 0;

  int musicVolumePercent = 100;  // 0 .. 100.
  DisplayMode displayMode = DisplayMode::Window;
  int interfaceScalePercent = 100;  // kMinInterfaceScalePercent .. kMaxInterfaceScalePercent.
  // A row of the language list (English, Simplified or Traditional Chinese) or kSystemLanguage.
  int languageRow = kSystemLanguage;

  // The settings as stored; defaults for missing or bad values. Writes nothing.
  static PlayerSettings Read(PrefsStore& store);
  // Clamped to 0 .. 100.
  static void WriteMusicVolume(PrefsStore& store, int percent);
  static void WriteDisplayMode(PrefsStore& store, DisplayMode mode);
  // Clamped to the offered sizes.
  static void WriteInterfaceScale(PrefsStore& store, int percent);
  // A row the window does not offer is refused (logged, nothing written).
  static void WriteLanguage(PrefsStore& store, int languageRow);

  // Whether the window offers `row` (kSystemLanguage included).
  static bool IsOfferedLanguage(int row);
};

}  // namespace atelier

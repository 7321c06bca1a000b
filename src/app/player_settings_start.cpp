/*
 * Carries stored settings from PrefsStore into the engine and the language manager during the
 * launch steps. Each function reads the store afresh, so a rebuilt start scene picks up values
 * changed since.
 */
#include "app/player_settings_start.h"

#include <string>

#include "core/system_language.h"
#include "data/language_manager.h"
#include "data/player_settings.h"
#include "data/prefs_store.h"
#include "platform/app/engine.h"
#include "platform/audio/audio.h"
#include "platform/ui/canvas_scaler.h"

namespace atelier {

void ApplyStoredPlayerSettings() {
  const PlayerSettings settings = PlayerSettings::Read(PrefsStore::Instance());
  // Stored percentages become factors: 80 is passed on as 0.8.
  platform::Audio::SetMusicVolume(static_cast<float>(settings.musicVolumePercent) / 100.0f);
  platform::Audio::SetEffectVolume(static_cast<float>(settings.musicVolumePercent) / 100.0f);
  platform::CanvasScaler::SetInterfaceScale(static_cast<float>(settings.interfaceScalePercent) / 100.0f);
  platform::Engine* engine = platform::Engine::Current();
  if (engine == nullptr || engine->isHeadless()) return;
  if (settings.displayMode == DisplayMode::FullScreen) engine->SetFullScreen(true);
  // Headless runs have already returned, so they never store a display mode from here.
  engine->SetFullScreenHandler([](bool fullScreen) {
    PlayerSettings::WriteDisplayMode(PrefsStore::Instance(),
                                     fullScreen ? DisplayMode::FullScreen : DisplayMode::Window);
  });
}

void ApplyStoredLanguage(bool languageFromCommandLine) {
  // A --lang value that could not be parsed counts too, so the stored language is not used then
  // either.
  if (languageFromCommandLine) return;
  const int row = PlayerSettings::Read(PrefsStore::Instance()).languageRow;
  if (row == PlayerSettings::kSystemLanguage) return;
  SetSystemLanguageOverride(std::to_string(row));
  LanguageManager::Instance().SetOverrideRow(row);
}

}  // namespace atelier

/*
 * Shows the stored settings and changes one of them per button press. Inited binds the buttons and
 * writes the fixed labels; after that each handler for a setting follows the same path: work out
 * the new value from the current one, store it, apply it to the audio, canvas or window where that
 * is possible now, and call ShowValues. No value is kept in the panel itself, so the store, the
 * game data and the engine remain the source of what the rows show.
 */
#include "story/settings_panel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/assets_path.h"
#include "core/panel_controller.h"
#include "data/common_data.h"
#include "data/dialogue_settings.h"
#include "data/game_data.h"
#include "data/language_manager.h"
#include "data/player_settings.h"
#include "data/prefs_store.h"
#include "platform/app/engine.h"
#include "platform/audio/audio.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/text.h"

namespace atelier {

namespace {

constexpr int kOnTextId = 10532;
constexpr int kOffTextId = 10533;
// Indexed with the TextSpeed value, and OnTextSpeed wraps at this array's size, so the entries
// have to stay in step with the enum in order and number.
constexpr std::array kTextSpeedTextIds = {10536, 10537, 10538, 10539};  // By TextSpeed.
constexpr int kWindowTextId = 10542;
constexpr int kFullScreenTextId = 10543;
constexpr int kSystemLanguageTextId = 10546;

// The auto-play choices, quickest first; the middle one is the dialogue's default.
struct AutoPlayChoice {
  int textId;
  float baseSeconds;
  float secondsPerCharacter;
};
constexpr std::array kAutoPlayChoices = {AutoPlayChoice{10537, 0.5f, 0.03f},
                                         AutoPlayChoice{10538, 1.0f, 0.05f},
                                         AutoPlayChoice{10539, 2.0f, 0.08f}};

// The stored auto-play timing's nearest choice.
std::size_t AutoPlayChoiceOf(const DialogueSettings& settings) {
  std::size_t nearest = 0;
  float best = 1e9f;
  for (std::size_t i = 0; i < kAutoPlayChoices.size(); ++i) {
    // The factor 10 brings the hundredths of a second per character up to the scale of the base
    // seconds. A stored 1.2 s and 0.05 s gives 0.7 + 0.2 = 0.9 for the first choice, 0.2 + 0 = 0.2
    // for the second and 0.8 + 0.3 = 1.1 for the third, so the second is picked.
    const float distance =
        std::fabs(kAutoPlayChoices[i].baseSeconds - settings.autoBaseSeconds) +
        10.0f * std::fabs(kAutoPlayChoices[i].secondsPerCharacter - settings.autoSecondsPerCharacter);
    // Being strict, the comparison keeps the earlier, quicker choice on a tie.
    if (distance < best) {
      best = distance;
      nearest = i;
    }
  }
  return nearest;
}

struct LanguageChoice {
  int row;
  int textId;
};
// OnLanguage steps through the entries in this order. The system language has to stay first,
// because LanguageChoiceOf falls back to index 0.
constexpr std::array kLanguageChoices = {
    LanguageChoice{PlayerSettings::kSystemLanguage, kSystemLanguageTextId},
    LanguageChoice{LanguageManager::kEnglishRow, 10547},
    LanguageChoice{LanguageManager::kChineseSimplifiedRow, 10548},
    LanguageChoice{LanguageManager::kChineseTraditionalRow, 10549}};

// A stored row that matches no entry counts as the system language, so callers can index
// kLanguageChoices with the result without checking it.
std::size_t LanguageChoiceOf(int row) {
  for (std::size_t i = 0; i < kLanguageChoices.size(); ++i) {
    if (kLanguageChoices[i].row == row) return i;
  }
  return 0;
}

// A window follows the engine; a headless run has none and shows the stored choice.
bool ShowsFullScreen(const PlayerSettings& player) {
  const platform::Engine* engine = platform::Engine::Current();
  if (engine != nullptr && !engine->isHeadless()) return engine->isFullScreen();
  return player.displayMode == DisplayMode::FullScreen;
}

}  // namespace

void SettingsPanel::OnInit() {
  cacheType = CacheType::RealTime;
  panelOrder = PanelOrder::CanvasWindows;
  panelPath = AssetsPath::Panel_SettingsPanel;
}

// Sets up what stays the same while the panel exists. Texts that change with a setting are left to
// ShowValues, which OnShow runs at each showing.
void SettingsPanel::Inited() {
  Bind("bg/CloseButton", [this] { Close(); });
  Bind("bg/Music/Button", [this] { OnMusic(); });
  Bind("bg/Volume/Down", [this] { OnVolume(-kVolumeStepPercent); });
  Bind("bg/Volume/Up", [this] { OnVolume(kVolumeStepPercent); });
  Bind("bg/TextSpeed/Button", [this] { OnTextSpeed(); });
  Bind("bg/AutoPlay/Button", [this] { OnAutoPlay(); });
  Bind("bg/Display/Button", [this] { OnDisplay(); });
  Bind("bg/Scale/Down", [this] { OnInterfaceScale(-PlayerSettings::kInterfaceScaleStepPercent); });
  Bind("bg/Scale/Up", [this] { OnInterfaceScale(PlayerSettings::kInterfaceScaleStepPercent); });
  Bind("bg/Credits", [] { PanelController::Instance().Open(PanelId::CreditsPanel); });
  Bind("bg/Language/Button", [this] { OnLanguage(); });
  SetLabel("bg/Title/Text", 10530);
  SetLabel("bg/Music/Label", 10531);
  SetLabel("bg/Volume/Label", 10534);
  SetLabel("bg/TextSpeed/Label", 10535);
  SetLabel("bg/AutoPlay/Label", 10540);
  SetLabel("bg/Display/Label", 10541);
  SetLabel("bg/Scale/Label", 10602);
  SetLabel("bg/Credits/Text", 10603);
  SetLabel("bg/Language/Label", 10544);
  SetLabel("bg/LanguageNote", 10545);
  if (auto* down = FindWidget<platform::Text>("bg/Volume/Down/Text")) down->SetText("-");
  if (auto* up = FindWidget<platform::Text>("bg/Volume/Up/Text")) up->SetText("+");
  if (auto* down = FindWidget<platform::Text>("bg/Scale/Down/Text")) down->SetText("-");
  if (auto* up = FindWidget<platform::Text>("bg/Scale/Up/Text")) up->SetText("+");
}

void SettingsPanel::OnShow(const PanelParams&) {
  ShowValues();
}

// Reads everything afresh, so a handler has to write its new value before calling this or the row
// would still show the old one. The music switch comes from the game data and the display mode,
// when there is a window, from the engine; the other rows come from the preferences store.
void SettingsPanel::ShowValues() {
  PrefsStore& store = PrefsStore::Instance();
  const PlayerSettings player = PlayerSettings::Read(store);
  const DialogueSettings dialogue = DialogueSettings::Read(store);
  SetLabel("bg/Music/Button/Text", CommonData::Instance().GameData().MusicSwitch() ? kOnTextId : kOffTextId);
  if (auto* volume = FindWidget<platform::Text>("bg/Volume/Value"))
    volume->SetText(std::to_string(player.musicVolumePercent) + "%");
  SetLabel("bg/TextSpeed/Button/Text", kTextSpeedTextIds[static_cast<std::size_t>(dialogue.textSpeed)]);
  // A stored timing that lies between the choices is shown under its nearest label; the stored
  // numbers stay as they are until the button is pressed.
  SetLabel("bg/AutoPlay/Button/Text", kAutoPlayChoices[AutoPlayChoiceOf(dialogue)].textId);
  SetLabel("bg/Display/Button/Text", ShowsFullScreen(player) ? kFullScreenTextId : kWindowTextId);
  if (auto* scale = FindWidget<platform::Text>("bg/Scale/Value"))
    scale->SetText(std::to_string(player.interfaceScalePercent) + "%");
  SetLabel("bg/Language/Button/Text", kLanguageChoices[LanguageChoiceOf(player.languageRow)].textId);
}

void SettingsPanel::OnMusic() {
  GameData& data = CommonData::Instance().GameData();
  data.SetMusicSwitch(!data.MusicSwitch());
  ShowValues();
}

// Steps from the stored percentage and stops at the ends: from 95, Up gives 100 rather than 105,
// and the next Down gives 90. The store holds whole percent, while the audio calls get a fraction,
// so 90 becomes 0.9.
void SettingsPanel::OnVolume(int stepPercent) {
  PrefsStore& store = PrefsStore::Instance();
  const int percent = std::clamp(PlayerSettings::Read(store).musicVolumePercent + stepPercent, 0, 100);
  PlayerSettings::WriteMusicVolume(store, percent);
  // One volume for the music and the effects: the player hears them as one sound.
  platform::Audio::SetMusicVolume(static_cast<float>(percent) / 100.0f);
  platform::Audio::SetEffectVolume(static_cast<float>(percent) / 100.0f);
  ShowValues();
}

void SettingsPanel::OnTextSpeed() {
  PrefsStore& store = PrefsStore::Instance();
  // The remainder brings the last speed back to the first: with four entries, 3 + 1 = 4 becomes 0.
  const int next =
      (static_cast<int>(DialogueSettings::Read(store).textSpeed) + 1) % int(kTextSpeedTextIds.size());
  DialogueSettings::WriteTextSpeed(store, static_cast<TextSpeed>(next));
  ShowValues();
}

// Moves on from the nearest choice, not from the exact stored timing. A stored 1.2 s and 0.05 s
// counts as index 1, so a press writes index 2, which is 2.0 s and 0.08 s; the press after that
// wraps to 0.5 s and 0.03 s.
void SettingsPanel::OnAutoPlay() {
  PrefsStore& store = PrefsStore::Instance();
  const AutoPlayChoice& next =
      kAutoPlayChoices[(AutoPlayChoiceOf(DialogueSettings::Read(store)) + 1) % kAutoPlayChoices.size()];
  DialogueSettings::WriteAutoPlay(store, next.baseSeconds, next.secondsPerCharacter);
  ShowValues();
}

void SettingsPanel::OnDisplay() {
  PrefsStore& store = PrefsStore::Instance();
  // Flips the mode the player sees, which can differ from the stored one when there is a window.
  const bool fullScreen = !ShowsFullScreen(PlayerSettings::Read(store));
  // A window that switched stores the choice through the engine's full-screen handler; without
  // one (or when the system refuses) the choice is kept for the next start.
  platform::Engine* engine = platform::Engine::Current();
  // The order of the tests matters: the engine is used only after the null check, and the switch
  // is attempted only when there is a window.
  if (engine == nullptr || engine->isHeadless() || !engine->SetFullScreen(fullScreen)) {
    PlayerSettings::WriteDisplayMode(store, fullScreen ? DisplayMode::FullScreen : DisplayMode::Window);
  }
  // After a refused switch the label still shows the window's real mode, because ShowsFullScreen
  // asks the engine before the store.
  ShowValues();
}

// Clamps to the smallest and largest offered size, so a press at either end stores and applies the
// same value again. The scaler takes a factor, so 110 percent is passed as 1.1.
void SettingsPanel::OnInterfaceScale(int stepPercent) {
  PrefsStore& store = PrefsStore::Instance();
  const int percent =
      std::clamp(PlayerSettings::Read(store).interfaceScalePercent + stepPercent,
                 PlayerSettings::kMinInterfaceScalePercent, PlayerSettings::kMaxInterfaceScalePercent);
  PlayerSettings::WriteInterfaceScale(store, percent);
  platform::CanvasScaler::SetInterfaceScale(static_cast<float>(percent) / 100.0f);
  ShowValues();
}

// Stores the next row and leaves the running game's language alone; of the panel's texts, just the
// button's value follows. From an unknown stored row the press leads to English, the entry after
// the fallback.
void SettingsPanel::OnLanguage() {
  PrefsStore& store = PrefsStore::Instance();
  const LanguageChoice& next =
      kLanguageChoices[(LanguageChoiceOf(PlayerSettings::Read(store).languageRow) + 1) %
                       kLanguageChoices.size()];
  PlayerSettings::WriteLanguage(store, next.row);
  ShowValues();
}

}  // namespace atelier

// The stored settings the game applies as it starts: the music volume, the interface size, window
// or full screen
// (and storing the F11 switch), and the language chosen in the settings window, which a --lang
// on the command line overrides for that run.
#pragma once

namespace atelier {

// After the store is open: the volume, the interface size, the full screen, and the engine's F11
// handler.
void ApplyStoredPlayerSettings();
// Before the text table loads: the stored language, unless the command line chose one.
void ApplyStoredLanguage(bool languageFromCommandLine);

}  // namespace atelier

// Playthrough script commands that seed the player state store before the launch runs, so a
// script can start as a returning player (tutorial done, opening seen, coins spent):
//   pref-int KEY N          store the integer N under KEY
//   pref-string KEY TEXT    store TEXT (the rest of the line) under KEY
// Both may only stand at the top of a script.
#pragma once

namespace atelier {

// Adds both commands to every script runner; safe to call more than once. Must run before a
// script is loaded.
void RegisterPrefsScriptCommands();

}  // namespace atelier

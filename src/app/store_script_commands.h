// Playthrough script commands that check what the player state store holds once the game has
// written it (stars, coins, owned items):
//   expect-pref-int KEY N          the integer under KEY is N
//   expect-pref-string KEY TEXT    the text under KEY is TEXT (lists read "11015,15010")
// A key that holds nothing, or a value of the other kind, fails the line and names the key.
#pragma once

namespace atelier {

// Adds both commands to every script runner; safe to call more than once.
void RegisterStoreScriptCommands();

}  // namespace atelier

// Playthrough script commands that check what the player state store FILE holds (stars, coins,
// owned items): the values read through a connection of their own, as a game started now would
// find them, not the game's copy in memory, so a value that never reached the disk fails.
//   expect-pref-int KEY N          the integer under KEY is N
//   expect-pref-string KEY TEXT    the text under KEY is TEXT (lists read "11015,15010")
// A key that holds nothing, a value of the other kind, or a store with no file (playing on
// defaults) fails the line and names the key.
#pragma once

namespace atelier {

// Adds both commands to every script runner; safe to call more than once.
void RegisterStoreScriptCommands();

}  // namespace atelier

// Makes the reward window's mannequin layout component known to the game, and the playthrough
// command
//   open-panel NAME [TEXT]   open a registered panel by its class name; TEXT is its one text
//                            parameter, with "," for "#" (which starts a script comment): 11015,15010
#pragma once

namespace atelier {

void WireCoinsAndRewards();

}  // namespace atelier

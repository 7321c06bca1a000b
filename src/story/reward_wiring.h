// Makes the coin window, the next-login gift window and the reward window known to the game:
// their panel types (the screens with a "+" beside a coin counter and the home screen open them
// by name), the mannequin's layout component, and the playthrough command
//   open-panel NAME [TEXT]   open a registered panel by name; TEXT is its one text parameter,
//                            with "," for "#" (which starts a script comment): 11015,15010
#pragma once

namespace atelier {

void WireCoinsAndRewards();

}  // namespace atelier

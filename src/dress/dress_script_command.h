// The playthrough command that opens the dress panel:
//   open-dress MODE KIND ID     (FreeDom|Level|Diary, Create|Edit|Suit, the int parameter)
// In Level mode ID is also the level being played, as the dialogue sets it before dressing.
#pragma once

namespace atelier {

void RegisterOpenDressCommand();

}  // namespace atelier

// A story level's scenes: the dialogue, the dressing and the judging each show a picture of the
// level's place, a sprite of the "choosescene" bundle named by a field of the level table.
#pragma once

#include <string>

namespace platform {
class Node;
}

namespace atelier {

// Puts the "choosescene" sprite `spriteName` on the Image of `background`. An empty name or a
// sprite the bundle lacks is logged in one line naming `what` and leaves the layout's picture.
// True when the scene was shown.
bool ShowLevelScene(platform::Node& background, const std::string& spriteName, const std::string& what);

}  // namespace atelier

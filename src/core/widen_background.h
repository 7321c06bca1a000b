// Full-screen backgrounds (home, dialogue) are widened past the screen's sides so that wide
// screens show no edge.
#pragma once

namespace platform {
class Node;
}

namespace atelier {

// Lower-left offset (-widen, 0); when the node is then shorter than the screen, upper-right
// offset (widen, screenHeight).
void WidenBackground(platform::Node& background, float widen, int screenHeight);

}  // namespace atelier

// Full-screen backgrounds (home, dialogue) are widened past the screen's sides so that wide
// screens show no edge.
#pragma once

namespace platform {
class Node;
}

namespace atelier {

// Lower-left offset (-widen, 0); when the node is then shorter than the screen, upper-right
// offset (widen, screenHeight). `screenHeight` is in the background's own (canvas) units: the
// height of the full-screen panel it lies on. In pixels it would fall short of the top on screens
// taller than 16:9 (a 16:10 or 4:3 window), where the canvas is taller than the picture.
void WidenBackground(platform::Node& background, float widen, float screenHeight);

}  // namespace atelier

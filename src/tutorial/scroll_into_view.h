// Scrolls the lists a widget sits in until the whole widget shows in their viewports, so that
// the tutorial never highlights a cell scrolled out of sight (the player could not scroll to it
// through the mask).
#pragma once

namespace platform {
class Node;
}

namespace atelier {

// For every scroll view above `node` whose content holds it: moves the content by the least
// amount that brings the node's rect inside the viewport. Nothing when it already shows.
void ScrollIntoView(platform::Node* node);

}  // namespace atelier

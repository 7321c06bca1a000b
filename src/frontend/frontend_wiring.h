// Makes the front screens known to the game: the start screen the launch opens, the loading
// screen the panel framework shows behind heavy panels, the opening and its animation component.
#pragma once

namespace atelier {

struct LaunchSteps;

// Registers the panel types and layout components and fills the launch's start-screen step.
void WireFrontend(LaunchSteps& steps);

}  // namespace atelier

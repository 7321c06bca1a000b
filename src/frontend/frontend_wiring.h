// Connects the front screens to the launch: the start screen it opens and the opening's
// animation component.
#pragma once

namespace atelier {

struct LaunchSteps;

// Registers the layout components and fills the launch's start-screen step.
void WireFrontend(LaunchSteps& steps);

}  // namespace atelier

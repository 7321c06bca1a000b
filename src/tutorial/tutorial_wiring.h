// Makes the tutorial mask available to the game (its layout components) and connects the
// screens built so far to the tutorial and the photo routines. Called once per start scene.
#pragma once

namespace atelier {

void WireTutorial();

}  // namespace atelier

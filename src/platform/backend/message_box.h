// A message the player sees before (or instead of) the game's window: a small system dialog with
// one OK button, for a start-up that cannot go on. Blocks until the player closes it.
#pragma once

#include <string>

namespace platform {

// False when no dialog can be shown (no display, a headless run); the caller has already said
// the same on stderr and in the log.
bool ShowStartupErrorBox(const std::string& title, const std::string& message);

}  // namespace platform

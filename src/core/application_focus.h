// The engine's window focus events reach the game here (main calls it when the window gains or
// loses focus). Losing focus stores the exit time and sends the exit user properties.
#pragma once

namespace atelier {

// Forwards to the launch object when there is one; safe to call at any time.
void OnApplicationFocus(bool hasFocus);

}  // namespace atelier

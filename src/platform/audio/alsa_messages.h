// Keeps the sound library's own complaints off the terminal. Without a sound card, SDL's ALSA
// driver makes libasound print about ten "ALSA lib ...: cannot find card" lines to stderr before
// SDL gives up; the game then says in one line of its own that it runs silent, which is all a
// player needs. The library is reached through the system loader only when it is there, so a
// machine without libasound (or a build of SDL without ALSA) is left as it is.
#pragma once

namespace platform {

// Replaces libasound's error printer with one that prints nothing, for the rest of the process.
// Call it before the audio subsystem starts; later calls do nothing. False when there is no
// libasound to quieten.
bool SilenceAlsaMessages();

}  // namespace platform

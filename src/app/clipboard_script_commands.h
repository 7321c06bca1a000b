// Playthrough script commands for what the player could paste:
//   expect-clipboard TEXT    the clipboard holds exactly TEXT (the rest of the line)
//   set-clipboard TEXT       TEXT is put on the clipboard, as another program would
#pragma once

namespace atelier {

// Adds the commands to every script runner; safe to call more than once.
void RegisterClipboardScriptCommands();

}  // namespace atelier

// Playthrough script command that checks what the player could paste:
//   expect-clipboard TEXT    the clipboard holds exactly TEXT (the rest of the line)
#pragma once

namespace atelier {

// Adds the command to every script runner; safe to call more than once.
void RegisterClipboardScriptCommands();

}  // namespace atelier

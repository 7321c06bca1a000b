/*
 * Lets a playthrough script check and fill the clipboard. Each handler joins its words with Rest,
 * talks to platform::Clipboard and answers with a Done or Fail step. The script runner can find
 * them only after RegisterClipboardScriptCommands has run.
 */
#include "app/clipboard_script_commands.h"

#include <string>

#include "platform/app/clipboard.h"
#include "platform/script/script_runner.h"

namespace atelier {

namespace {

platform::ScriptStep ExpectClipboard(const platform::ScriptArgs& args) {
  if (args.words.empty()) return platform::ScriptStep::Fail("expect-clipboard needs TEXT");
  const std::string wanted = args.Rest(0);
  const std::string held = platform::Clipboard::Get();
  // The whole text must match, case included; both texts go into the message so a failed script
  // shows the difference.
  if (held != wanted)
    return platform::ScriptStep::Fail("expect-clipboard: the clipboard holds \"" + held + "\", not \"" +
                                      wanted + "\"");
  return platform::ScriptStep::Done();
}

// What another program would have put on the clipboard before the player pastes it.
platform::ScriptStep SetClipboard(const platform::ScriptArgs& args) {
  // Without words there is no TEXT, so the clipboard cannot be emptied this way.
  if (args.words.empty()) return platform::ScriptStep::Fail("set-clipboard needs TEXT");
  if (!platform::Clipboard::Set(args.Rest(0)))
    return platform::ScriptStep::Fail("set-clipboard: the clipboard refused the text");
  return platform::ScriptStep::Done();
}

}  // namespace

void RegisterClipboardScriptCommands() {
  platform::ScriptRunner::RegisterCommand("expect-clipboard", ExpectClipboard);
  platform::ScriptRunner::RegisterCommand("set-clipboard", SetClipboard);
}

}  // namespace atelier

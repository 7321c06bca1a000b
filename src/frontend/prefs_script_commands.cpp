/*
 * Turns two script commands into writes to the shared PrefsStore. Each handler checks its words
 * first and returns Fail without storing anything if they do not fit.
 */
#include "frontend/prefs_script_commands.h"

#include <charconv>
#include <string>

#include "data/prefs_store.h"
#include "platform/script/script_runner.h"

namespace atelier {

namespace {

platform::ScriptStep PrefInt(const platform::ScriptArgs& args) {
  if (args.words.size() != 2) return platform::ScriptStep::Fail("pref-int needs KEY N");
  const std::string& text = args.words[1];
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Parsing must also end at the end of the text: "12a" yields 12 but stops at the a, so it is
  // refused. A number too large for int sets error.
  if (error != std::errc() || stop != end) {
    return platform::ScriptStep::Fail("pref-int: \"" + text + "\" is not a whole number");
  }
  PrefsStore::Instance().SetInt(args.words[0], value);
  return platform::ScriptStep::Done();
}

platform::ScriptStep PrefString(const platform::ScriptArgs& args) {
  if (args.words.empty()) return platform::ScriptStep::Fail("pref-string needs KEY TEXT");
  PrefsStore::Instance().SetString(args.words[0], args.Rest(1));
  return platform::ScriptStep::Done();
}

}  // namespace

void RegisterPrefsScriptCommands() {
  platform::ScriptRunner::RegisterCommand("pref-int", PrefInt, true);
  platform::ScriptRunner::RegisterCommand("pref-string", PrefString, true);
}

}  // namespace atelier

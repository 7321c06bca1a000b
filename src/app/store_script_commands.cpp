#include "app/store_script_commands.h"

#include <charconv>
#include <optional>
#include <string>

#include "data/prefs_store.h"
#include "platform/script/script_runner.h"

namespace atelier {

namespace {

platform::ScriptStep ExpectPrefInt(const platform::ScriptArgs& args) {
  if (args.words.size() != 2) return platform::ScriptStep::Fail("expect-pref-int needs KEY N");
  const std::string& key = args.words[0];
  const std::string& text = args.words[1];
  int wanted = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, wanted);
  if (error != std::errc() || stop != end) {
    return platform::ScriptStep::Fail("expect-pref-int: \"" + text + "\" is not a whole number");
  }
  const std::optional<int> stored = PrefsStore::Instance().TryGetInt(key);
  if (!stored) return platform::ScriptStep::Fail("expect-pref-int: no integer stored under \"" + key + "\"");
  if (*stored != wanted) {
    return platform::ScriptStep::Fail("expect-pref-int: \"" + key + "\" is " + std::to_string(*stored) +
                                      ", not " + text);
  }
  return platform::ScriptStep::Done();
}

platform::ScriptStep ExpectPrefString(const platform::ScriptArgs& args) {
  if (args.words.empty()) return platform::ScriptStep::Fail("expect-pref-string needs KEY TEXT");
  const std::string& key = args.words[0];
  const std::string wanted = args.Rest(1);
  const std::optional<std::string> stored = PrefsStore::Instance().TryGetString(key);
  if (!stored) return platform::ScriptStep::Fail("expect-pref-string: no text stored under \"" + key + "\"");
  if (*stored != wanted) {
    return platform::ScriptStep::Fail("expect-pref-string: \"" + key + "\" is \"" + *stored + "\", not \"" +
                                      wanted + "\"");
  }
  return platform::ScriptStep::Done();
}

}  // namespace

void RegisterStoreScriptCommands() {
  platform::ScriptRunner::RegisterCommand("expect-pref-int", ExpectPrefInt);
  platform::ScriptRunner::RegisterCommand("expect-pref-string", ExpectPrefString);
}

}  // namespace atelier

/*
 * Adds script commands that compare a stored value with an expected one. They read the store's
 * file rather than the values in memory, so a change that has not reached the disk does not
 * satisfy them. Both commands go through StoredInFile, then check the type and last the value, and
 * the first check that fails ends the step with its own message.
 */
#include "app/store_script_commands.h"

#include <charconv>
#include <optional>
#include <string>
#include <variant>

#include "data/prefs_store.h"
#include "platform/script/script_runner.h"

namespace atelier {

namespace {

// What the store file holds under `key`; `failure` names the key and the reason otherwise.
std::optional<PrefsStore::Value> StoredInFile(const char* command, const std::string& key,
                                              std::string& failure) {
  // `failure` is written only when nothing is returned. A store without a file is reported first,
  // before its path is used.
  PrefsStore& store = PrefsStore::Instance();
  if (!store.IsPersistent()) {
    failure = std::string(command) + ": the store has no file (playing on defaults); \"" + key +
              "\" is not on disk";
    return std::nullopt;
  }
  std::string error;
  std::optional<PrefsStore::Value> value = PrefsStore::ReadFromFile(store.path(), key, &error);
  if (!value) failure = std::string(command) + ": \"" + key + "\" is not in the store file (" + error + ")";
  return value;
}

platform::ScriptStep ExpectPrefInt(const platform::ScriptArgs& args) {
  if (args.words.size() != 2) return platform::ScriptStep::Fail("expect-pref-int needs KEY N");
  const std::string& key = args.words[0];
  const std::string& text = args.words[1];
  int wanted = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, wanted);
  // The whole word must be a number that fits an int: "-7" passes, while "12a", "+5" and an empty
  // word are refused.
  if (error != std::errc() || stop != end) {
    return platform::ScriptStep::Fail("expect-pref-int: \"" + text + "\" is not a whole number");
  }
  std::string failure;
  const std::optional<PrefsStore::Value> value = StoredInFile("expect-pref-int", key, failure);
  if (!value) return platform::ScriptStep::Fail(failure);
  // Types are not converted: the text "5" stored under the key fails here even when 5 is wanted.
  const int* stored = std::get_if<int>(&*value);
  if (stored == nullptr)
    return platform::ScriptStep::Fail("expect-pref-int: no integer stored under \"" + key + "\"");
  if (*stored != wanted) {
    return platform::ScriptStep::Fail("expect-pref-int: \"" + key + "\" is " + std::to_string(*stored) +
                                      ", not " + text);
  }
  return platform::ScriptStep::Done();
}

platform::ScriptStep ExpectPrefString(const platform::ScriptArgs& args) {
  if (args.words.empty()) return platform::ScriptStep::Fail("expect-pref-string needs KEY TEXT");
  const std::string& key = args.words[0];
  // Only the key is checked for above; the expected text is compared exactly, upper and lower case
  // included.
  const std::string wanted = args.Rest(1);
  std::string failure;
  const std::optional<PrefsStore::Value> value = StoredInFile("expect-pref-string", key, failure);
  if (!value) return platform::ScriptStep::Fail(failure);
  const std::string* stored = std::get_if<std::string>(&*value);
  if (stored == nullptr)
    return platform::ScriptStep::Fail("expect-pref-string: no text stored under \"" + key + "\"");
  if (*stored != wanted) {
    return platform::ScriptStep::Fail("expect-pref-string: \"" + key + "\" is \"" + *stored + "\", not \"" +
                                      wanted + "\"");
  }
  return platform::ScriptStep::Done();
}

}  // namespace

// Runs through RegisterGameScriptCommands before main() loads the script.
void RegisterStoreScriptCommands() {
  platform::ScriptRunner::RegisterCommand("expect-pref-int", ExpectPrefInt);
  platform::ScriptRunner::RegisterCommand("expect-pref-string", ExpectPrefString);
}

}  // namespace atelier

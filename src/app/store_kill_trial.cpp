/*
 * Reads one environment variable and, if it holds a usable value, hangs a step hook on the store
 * that counts commits. The hook keeps its count and the changed keys in its own captures.
 */
#include "app/store_kill_trial.h"

#include <signal.h>

#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/prefs_store.h"
#include "platform/log.h"

namespace atelier {

void InstallStoreKillTrial() {
  const char* setting = std::getenv("ATELIER_TRIAL_KILL_AT_COMMIT");
  if (setting == nullptr) return;
  const std::string_view text(setting);
  int killAt = 0;
  if (text != "trace") {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), killAt);
    // The whole text must be a number of at least 1: "0" and "3x" are both refused.
    if (ec != std::errc() || end != text.data() + text.size() || killAt < 1) {
      platform::Log("store trial: ATELIER_TRIAL_KILL_AT_COMMIT=" + std::string(text) +
                    " is neither a commit number nor \"trace\"; no trial");
      return;
    }
  }
  PrefsStore::Instance().SetStepHook(
      [killAt, commits = 0, keys = std::string()](StoreStep step, const std::string& key) mutable {
        if (step == StoreStep::Change) {
          keys += " " + key;
          return true;
        }
        ++commits;
        // With 3, commits one and two pass and the third dies here, before the hook returns.
        // Tracing leaves killAt at 0, which the count, already raised to 1 or more, does not
        // match.
        if (commits == killAt) ::raise(SIGKILL);
        if (killAt == 0) platform::Log("store trial: commit " + std::to_string(commits) + ":" + keys);
        keys.clear();
        return true;
      });
}

}  // namespace atelier

#include "data/prefs_transaction.h"

#include <exception>
#include <utility>

#include "platform/log.h"

namespace atelier {

PrefsTransaction::PrefsTransaction(std::string name, PrefsStore& store)
    : name_(std::move(name)), store_(store), exceptionsAtStart_(std::uncaught_exceptions()) {
  store_.BeginTransaction();
}

PrefsTransaction::~PrefsTransaction() {
  // The commit raises the held bus events; a listener that throws (a signature that does not
  // match) must not end the game from a destructor.
  // Left by an exception half way: what was set so far does not go to the file alone.
  if (!ended_ && std::uncaught_exceptions() > exceptionsAtStart_)
    store_.FailTransaction("stopped by an error");
  try {
    Commit();
  } catch (const std::exception& error) {
    platform::Log("Player state store: a listener of the " + name_ + " failed: " + error.what());
  }
}

bool PrefsTransaction::Commit() {
  if (!ended_) {
    ended_ = true;
    ok_ = store_.EndTransaction(name_);
  }
  return ok_;
}

}  // namespace atelier

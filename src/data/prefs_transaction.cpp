#include "data/prefs_transaction.h"

#include <utility>

namespace atelier {

PrefsTransaction::PrefsTransaction(std::string name, PrefsStore& store)
    : name_(std::move(name)), store_(store) {
  store_.BeginTransaction();
}

PrefsTransaction::~PrefsTransaction() {
  Commit();
}

bool PrefsTransaction::Commit() {
  if (!ended_) {
    ended_ = true;
    ok_ = store_.EndTransaction(name_);
  }
  return ok_;
}

}  // namespace atelier

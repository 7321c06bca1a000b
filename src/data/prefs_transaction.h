// Changes to the player state store that belong together: a level's win with its items and
// coins, the login bonus, a tutorial gift, a video reward. They reach the store file all at once
// or not at all, so a crash or a full disk between two of them can never leave a won level
// without its rewards.
//
//   {
//     PrefsTransaction levelWin("level 3 win");
//     data.SetSuccessedLevel(3, stars);
//     data.SetDressItem(item);
//     data.SetCoinCount(data.CoinCount() + coins);
//   }  // committed here
//
// The scope commits when it ends (or at Commit()). When anything in it cannot be written, none of
// it is: the file is rolled back, the in-memory values go back to what they were before the
// scope, the failure is logged with the scope's name and the player is told (once per run).
// A scope left by an exception is rolled back. Scopes nest: an inner one joins the outer, and
// only the outermost writes. Bus events raised by
// setters inside the scope (Coin, NextLogin) are held until the commit and dropped on a rollback.
#pragma once

#include <string>

#include "data/prefs_store.h"

namespace atelier {

class PrefsTransaction {
 public:
  // `name` says what belongs together, for the log ("level 3 win", "login bonus").
  explicit PrefsTransaction(std::string name, PrefsStore& store = PrefsStore::Instance());
  ~PrefsTransaction();
  PrefsTransaction(const PrefsTransaction&) = delete;
  PrefsTransaction& operator=(const PrefsTransaction&) = delete;

  // Ends the scope now. True when every change reached the file (or the store plays in memory
  // only); false when they were rolled back. An inner scope only reports failures seen so far.
  bool Commit();

 private:
  std::string name_;
  PrefsStore& store_;
  int exceptionsAtStart_ = 0;
  bool ended_ = false;
  bool ok_ = true;
};

}  // namespace atelier

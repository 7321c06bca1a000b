// Problems the player must hear about in the game window, each at most once per run: progress
// that cannot be saved, a store or a saved character that could not be read and was kept aside,
// a data folder the game cannot write. Any part of the game may post one at any moment, also
// before the first panel exists; the launch object shows them as toasts, one after another, once
// the start screen is up (GameLanuch).
//   PlayerNotices::Instance().Post(PlayerNotices::kProgressNotSaved);
#pragma once

#include <deque>
#include <optional>
#include <set>

#include "base/singleton.h"

namespace atelier {

class PlayerNotices : public SingleTon<PlayerNotices> {
 public:
  // The texts (text IDs of the interface table).
  static constexpr int kProgressNotSaved = 10460;     // a store write failed
  static constexpr int kProgressNotOpened = 10461;    // the store file could not be used; kept
  static constexpr int kDataFolderReadOnly = 10462;   // nothing can be saved this run
  static constexpr int kCharacterUnreadable = 10463;  // a saved character or page was kept aside

  // Queues the text unless it was posted before in this run (kDataFolderReadOnly stands for
  // kProgressNotSaved too).
  void Post(int textId);
  // The next text to show, taken off the queue.
  std::optional<int> TakeNext();

  // Posted so far in this run, in order (shown or not).
  const std::deque<int>& posted() const { return posted_; }
  bool pending() const { return !queue_.empty(); }

 private:
  std::set<int> seen_;
  std::deque<int> posted_;
  std::deque<int> queue_;
};

}  // namespace atelier

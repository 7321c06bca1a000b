#include "base/player_notices.h"

namespace atelier {

void PlayerNotices::Post(int textId) {
  // A folder that cannot be written already says that nothing will be saved.
  if (textId == kProgressNotSaved && seen_.count(kDataFolderReadOnly) != 0) return;
  if (!seen_.insert(textId).second) return;
  posted_.push_back(textId);
  queue_.push_back(textId);
}

std::optional<int> PlayerNotices::TakeNext() {
  if (queue_.empty()) return std::nullopt;
  const int textId = queue_.front();
  queue_.pop_front();
  return textId;
}

}  // namespace atelier

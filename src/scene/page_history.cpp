/*
 * Keeps page states in a list with index_ on the current one; Undo and Redo only move the index,
 * while Commit changes the list.
 */
#include "scene/page_history.h"

#include <utility>

namespace atelier {

void PageHistory::Reset(LocalRoomData page) {
  states_.clear();
  states_.push_back(std::move(page));
  index_ = 0;
}

bool PageHistory::Commit(LocalRoomData page) {
  if (!states_.empty() && states_[index_] == page) return false;
  // With four states and index_ at 1, entries 2 and 3 are dropped before the new one is added.
  if (!states_.empty()) states_.erase(states_.begin() + std::ptrdiff_t(index_) + 1, states_.end());
  states_.push_back(std::move(page));
  if (states_.size() > kMostSteps) states_.erase(states_.begin());
  index_ = states_.size() - 1;
  return true;
}

std::optional<LocalRoomData> PageHistory::Undo() {
  if (!CanUndo()) return std::nullopt;
  return states_[--index_];
}

std::optional<LocalRoomData> PageHistory::Redo() {
  if (!CanRedo()) return std::nullopt;
  return states_[++index_];
}

}  // namespace atelier

/*
 * Keeps the outfits in one list with an index to the current one; undo and redo just move the
 * index. The pointers they return lead into that list, so a later Record can invalidate them.
 */
#include "dress/outfit_history.h"

namespace atelier {

void OutfitHistory::Record(const OutfitState& state) {
  if (!steps_.empty() && steps_[current_] == state) return;
  // With five steps and current_ at 2, this keeps steps 0 to 2, and the new one becomes step 3.
  if (!steps_.empty()) steps_.resize(current_ + 1);
  steps_.push_back(state);
  current_ = steps_.size() - 1;
}

const OutfitState* OutfitHistory::Undo() {
  if (!CanUndo()) return nullptr;
  return &steps_[--current_];
}

const OutfitState* OutfitHistory::Redo() {
  if (!CanRedo()) return nullptr;
  return &steps_[++current_];
}

}  // namespace atelier

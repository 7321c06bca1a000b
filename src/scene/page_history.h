// The undo history of the page being edited: the page as a saved record after each finished
// operation (add, move, scale, rotate, mirror, delete, typed text, text colour, background,
// clear). Undo and redo step between those records; an operation after an undo drops the
// steps that were undone. Records equal to the current one are not kept, so a tap that changed
// nothing is no step. The history lives while the editor is open.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "data/save_records.h"

namespace atelier {

class PageHistory {
 public:
  // Steps kept at most; the oldest go first.
  static constexpr std::size_t kMostSteps = 200;

  // Starts over with `page` as the only state.
  void Reset(LocalRoomData page);
  // Records `page` after an operation; false when it equals the current state.
  bool Commit(LocalRoomData page);
  // The state to show after stepping back / forward; empty when there is none.
  std::optional<LocalRoomData> Undo();
  std::optional<LocalRoomData> Redo();

  bool CanUndo() const { return index_ > 0; }
  bool CanRedo() const { return index_ + 1 < states_.size(); }
  std::size_t size() const { return states_.size(); }

 private:
  std::vector<LocalRoomData> states_;
  std::size_t index_ = 0;
};

}  // namespace atelier

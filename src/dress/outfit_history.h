// The undo history of the dress panel: the character after each change the player made (items
// worn, hair colour, body colour), oldest first, and which of them is on now. Undo steps back,
// redo forward; a new change after an undo drops the steps that were undone.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace atelier {

struct OutfitState {
  std::vector<int> wornIds;  // Sorted.
  std::string hairColour;    // As DressRole keeps it.
  int bodyColour = 0;

  bool operator==(const OutfitState&) const = default;
};

class OutfitHistory {
 public:
  // The character as it is now: the first call starts the history, later ones add a step when it
  // differs from the step on now.
  void Record(const OutfitState& state);
  // The step to put on, or null when there is nothing to undo / redo.
  const OutfitState* Undo();
  const OutfitState* Redo();
  bool CanUndo() const { return current_ > 0; }
  bool CanRedo() const { return current_ + 1 < steps_.size(); }
  const OutfitState* Current() const { return steps_.empty() ? nullptr : &steps_[current_]; }

 private:
  std::vector<OutfitState> steps_;
  std::size_t current_ = 0;
};

}  // namespace atelier

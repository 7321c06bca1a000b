// The level map's row of chapters is wider than its window: this keeps the row where the player
// needs it. The row is cut into pages of as many entries as show whole at its start, and every
// page sits where the first one does, so turning never leaves part of a neighbour at an edge.
// When the map opens it shows the page of the chapter to play next (the last open one not yet
// finished, else the last open one), and its two arrow buttons turn a page towards either end; an
// arrow shows only while there is more that way.
#pragma once

#include <cstddef>
#include <vector>

#include "story/level_item.h"

namespace platform {
class Node;
class ScrollRect;
}  // namespace platform

namespace atelier {

enum class PageDirection { Back, Forward };

class LevelMapPaging {
 public:
  // `scroll` moves the row `content`; the arrows may be missing from a layout.
  LevelMapPaging(platform::ScrollRect* scroll, platform::Node* content, platform::Node* backArrow,
                 platform::Node* forwardArrow);

  // The entry of the chapter to play next among `items`, by the player's results.
  static std::size_t NextChapter(const std::vector<LevelItem>& items);

  // Scrolls to the page that holds entry `index`.
  void Show(std::size_t index);
  void Turn(PageDirection direction);
  bool CanTurn(PageDirection direction);
  // Shows each arrow only while the row goes on that way.
  void UpdateArrows();

 private:
  // The first and last entry that show whole; false when the row has no entries.
  bool ShownRange(std::size_t& first, std::size_t& last);
  // Entries per page: those that show whole while the row is at its start (at least one).
  std::size_t PageSize();
  void ShowPage(std::size_t page);

  platform::ScrollRect* scroll_ = nullptr;
  platform::Node* content_ = nullptr;
  platform::Node* backArrow_ = nullptr;
  platform::Node* forwardArrow_ = nullptr;
};

}  // namespace atelier

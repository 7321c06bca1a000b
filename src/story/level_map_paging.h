// The level map's row of chapters is wider than its window: this keeps the row where the player
// needs it. When the map opens it brings the chapter to play next into view (the last open one
// not yet finished, else the last open one), and its two arrow buttons turn the row a page (the
// entries that show whole) towards either end; an arrow shows only while there is more that way.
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

  // Scrolls the least that shows entry `index` whole.
  void Show(std::size_t index);
  void Turn(PageDirection direction);
  bool CanTurn(PageDirection direction);
  // Shows each arrow only while the row goes on that way.
  void UpdateArrows();

 private:
  // The first and last entry that show whole; false when the row has no entries.
  bool ShownRange(std::size_t& first, std::size_t& last);

  platform::ScrollRect* scroll_ = nullptr;
  platform::Node* content_ = nullptr;
  platform::Node* backArrow_ = nullptr;
  platform::Node* forwardArrow_ = nullptr;
};

}  // namespace atelier

// An item column's cells as a recycled list: nodes are built only for the cells in sight plus a
// margin of rows above and below, and bound to other cells as the column scrolls, so that
// opening the dress panel costs the same whatever the size of the catalogue.
//
// The column keeps its layout: its content's grid lays the bound nodes out one after another,
// and the rows above and below the nodes are given to the grid as padding, so the content is as
// tall as if every cell had a node and the scroll bar and the scrolling are unchanged. The nodes
// are the content's children in the order of the cells they show (child 0 is the first cell in
// sight at the top, as the tutorial expects); each is named "Item" + the ID of its cell.
//
// Cells hidden in this mode (DressItem::IsShown) take no row. A cell moved to the front, shown or
// hidden while the panel is open is placed again on the next frame.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/node.h"

namespace platform {
class LayoutTemplate;
class GridLayoutGroup;
}  // namespace platform

namespace atelier {

class DressItem;

class DressCellList : public platform::Component {
 public:
  // Rows built beyond those in sight, above and below.
  static constexpr int kMarginRows = 2;

  // `content` holds the grid the nodes go into, `viewport` is the area they are seen through;
  // `cellLayout` makes a node. Both nodes lie under the list's own node.
  void Configure(platform::Node* content, platform::Node* viewport,
                 std::shared_ptr<const platform::LayoutTemplate> cellLayout);
  // Takes the cell into the column, after the ones before; the list does not own it.
  void Add(DressItem& cell);
  // Binds the nodes for the current scroll position now (otherwise on the next frame).
  void Refresh();

  std::size_t nodeCount() const { return slots_.size(); }
  // The first cell in sight with a node, counted among the shown cells.
  std::size_t firstBound() const { return first_; }

 protected:
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  struct Slot {
    platform::NodeWeak node;
    DressItem* cell = nullptr;
  };
  void Forget(DressItem& cell);
  void MoveToFront(DressItem& cell);
  std::size_t RowsInSight() const;

  platform::NodeWeak content_;
  platform::NodeWeak viewport_;
  std::shared_ptr<const platform::LayoutTemplate> cellLayout_;
  platform::GridLayoutGroup* grid_ = nullptr;
  float basePaddingTop_ = 0;
  float basePaddingBottom_ = 0;
  std::vector<DressItem*> cells_;
  std::vector<Slot> slots_;
  std::size_t first_ = 0;
  float lastScroll_ = -1;
  bool dirty_ = true;
};

}  // namespace atelier

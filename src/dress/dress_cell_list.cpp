/*
 * Shows a long column through a small pool of nodes handed from cell to cell as it scrolls.
 * Configure comes first, since Refresh does nothing without a content node, a grid and a cell
 * layout. Changes to the cells mark the list dirty, and Update answers that mark or a moved scroll
 * position with a Refresh, which picks a window of shown cells, rebinds the pool and pads the
 * grid.
 */
#include "dress/dress_cell_list.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "dress/dress_item.h"
#include "platform/layout/layout.h"
#include "platform/log.h"
#include "platform/ui/layout_group.h"

namespace atelier {

void DressCellList::Configure(platform::Node* content, platform::Node* viewport,
                              std::shared_ptr<const platform::LayoutTemplate> cellLayout) {
  if (content == nullptr || viewport == nullptr) {
    platform::Log("DressPanel: an item column has no content or viewport for its cells");
    return;
  }
  content_ = content->weak_from_this();
  viewport_ = viewport->weak_from_this();
  cellLayout_ = std::move(cellLayout);
  grid_ = content->GetComponent<platform::GridLayoutGroup>();
  if (grid_ == nullptr) {
    platform::Log("DressPanel: an item column's content has no grid; its cells are not laid out");
    return;
  }
  // Refresh adds the unbuilt rows to these values, so they are read before it writes any padding
  // of its own.
  basePaddingTop_ = grid_->padding().top;
  basePaddingBottom_ = grid_->padding().bottom;
}

void DressCellList::Add(DressItem& cell) {
  cells_.push_back(&cell);
  // The hooks capture this list and must be cleared before it goes: Forget does so for one cell,
  // OnDestroy for those left.
  cell.onShownChanged = [this](DressItem&) { dirty_ = true; };
  cell.onMoveToFront = [this](DressItem& moved) { MoveToFront(moved); };
  cell.onGone = [this](DressItem& gone) { Forget(gone); };
  dirty_ = true;
}

void DressCellList::MoveToFront(DressItem& cell) {
  auto found = std::find(cells_.begin(), cells_.end(), &cell);
  if (found == cells_.end()) return;
  // The other cells keep their order: moving c in a, b, c, d gives c, a, b, d.
  std::rotate(cells_.begin(), found, found + 1);
  dirty_ = true;
}

std::size_t DressCellList::RowsInSight() const {
  platform::NodePtr viewport = viewport_.lock();
  if (!viewport || grid_ == nullptr) return 1;
  const float pitch = grid_->cellSize().y + grid_->spacing().y;
  if (pitch <= 0) return 1;
  // The extra row allows for rows cut at both edges: height 500 and pitch 120 give 5 + 1 = 6, as a
  // view from 110 to 610 needs.
  return static_cast<std::size_t>(std::ceil(viewport->rect().height / pitch)) + 1;
}

void DressCellList::Update(float) {
  platform::NodePtr content = content_.lock();
  if (!content) return;
  if (dirty_ || content->anchoredPosition().y != lastScroll_) Refresh();
}

void DressCellList::Refresh() {
  dirty_ = false;
  platform::NodePtr content = content_.lock();
  if (!content || grid_ == nullptr || !cellLayout_) return;
  lastScroll_ = content->anchoredPosition().y;

  std::vector<DressItem*> shown;
  shown.reserve(cells_.size());
  for (DressItem* cell : cells_) {
    if (cell->IsShown()) shown.push_back(cell);
  }
  const float pitch = grid_->cellSize().y + grid_->spacing().y;
  const std::size_t count = shown.size();
  const std::size_t bound = std::min(count, RowsInSight() + 2 * kMarginRows);
  const float scrolled = std::max(0.0f, lastScroll_ - basePaddingTop_);
  const long rowAtTop = pitch > 0 ? static_cast<long>(std::floor(scrolled / pitch)) : 0;
  // With 100 shown cells, 6 rows in sight, pitch 120, base padding 10 and scroll 1330, bound is
  // 10, the top row 11 and first_ 9. A top row of 97 is clamped to 90, which keeps the window full
  // at the end.
  first_ = static_cast<std::size_t>(std::clamp(rowAtTop - kMarginRows, 0L, static_cast<long>(count - bound)));

  while (slots_.size() < bound) {
    platform::NodePtr node = platform::Instantiate(*cellLayout_);
    if (!node) return;
    Slot slot;
    slot.node = node->weak_from_this();
    content->AddChild(std::move(node));
    slots_.push_back(slot);
  }
  // Cells leaving a node let it go first, so that a cell moving to another node is free to.
  for (std::size_t k = 0; k < slots_.size(); ++k) {
    DressItem* wanted = k < bound ? shown[first_ + k] : nullptr;
    if (slots_[k].cell != nullptr && slots_[k].cell != wanted) {
      slots_[k].cell->Unbind();
      slots_[k].cell = nullptr;
    }
  }
  for (std::size_t k = 0; k < slots_.size(); ++k) {
    platform::NodePtr node = slots_[k].node.lock();
    if (!node) continue;
    if (k >= bound) {
      node->SetActive(false);
      continue;
    }
    DressItem* wanted = shown[first_ + k];
    // Slot k shows cell first_ + k, so scrolling within one row rebinds nothing.
    if (slots_[k].cell == wanted) continue;
    node->SetName("Item" + std::to_string(wanted->id()));
    wanted->Bind(node.get());
    slots_[k].cell = wanted;
  }
  platform::Padding padding = grid_->padding();
  // With first_ 9 and pitch 120 this adds 1080 above; of 100 cells with 10 bound, the 81 below add
  // 9720.
  padding.top = basePaddingTop_ + static_cast<float>(first_) * pitch;
  padding.bottom = basePaddingBottom_ + static_cast<float>(count - first_ - bound) * pitch;
  if (padding != grid_->padding()) grid_->SetPadding(padding);
}

void DressCellList::OnDestroy() {
  for (DressItem* cell : cells_) {
    cell->onShownChanged = nullptr;
    cell->onMoveToFront = nullptr;
    cell->onGone = nullptr;
  }
  for (Slot& slot : slots_) {
    if (slot.cell != nullptr) slot.cell->Unbind();
  }
  cells_.clear();
  slots_.clear();
}

void DressCellList::Forget(DressItem& cell) {
  std::erase(cells_, &cell);
  // The slot keeps its node for another cell. The cell's destructor calls Unbind itself once this
  // hook returns.
  for (Slot& slot : slots_) {
    if (slot.cell == &cell) slot.cell = nullptr;
  }
  cell.onShownChanged = nullptr;
  cell.onMoveToFront = nullptr;
  cell.onGone = nullptr;
  dirty_ = true;
}

}  // namespace atelier

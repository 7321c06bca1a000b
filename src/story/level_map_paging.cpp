#include "story/level_map_paging.h"

#include <algorithm>
#include <string>

#include "base/const_class.h"
#include "data/prefs_store.h"
#include "platform/scene/node.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/scroll_rect.h"

namespace atelier {
namespace {

// A little slack, so that an entry whose edge sits on the viewport's edge counts as shown.
constexpr float kEdgeSlack = 1;

}  // namespace

LevelMapPaging::LevelMapPaging(platform::ScrollRect* scroll, platform::Node* content,
                               platform::Node* backArrow, platform::Node* forwardArrow)
    : scroll_(scroll), content_(content), backArrow_(backArrow), forwardArrow_(forwardArrow) {}

std::size_t LevelMapPaging::NextChapter(const std::vector<LevelItem>& items) {
  std::size_t lastOpen = 0;
  bool anyOpenUnfinished = false;
  std::size_t lastOpenUnfinished = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!items[i].unlocked()) continue;
    lastOpen = i;
    // The key's presence marks a finished level, even with no star.
    if (!PrefsStore::Instance().HasKey(ConstClass::SuccessedLevel + std::to_string(items[i].level().ID))) {
      anyOpenUnfinished = true;
      lastOpenUnfinished = i;
    }
  }
  return anyOpenUnfinished ? lastOpenUnfinished : lastOpen;
}

void LevelMapPaging::Show(std::size_t index) {
  if (content_ == nullptr || index >= content_->childCount()) return;
  ShowPage(index / PageSize());
}

std::size_t LevelMapPaging::PageSize() {
  if (scroll_ == nullptr || scroll_->viewport() == nullptr || content_ == nullptr) return 1;
  // The row's entries are placed by its layout group, which may not have run since they were added.
  platform::LayoutRebuilder::ForceRebuild(content_);
  const float viewWidth = scroll_->viewport()->worldRect().width;
  const float rowStart = content_->worldRect().xMin();
  std::size_t fits = 0;
  while (fits < content_->childCount() &&
         content_->child(fits)->worldRect().xMax() - rowStart <= viewWidth + kEdgeSlack) {
    ++fits;
  }
  return std::max<std::size_t>(1, fits);
}

void LevelMapPaging::ShowPage(std::size_t page) {
  platform::Node* viewport = scroll_ != nullptr ? scroll_->viewport() : nullptr;
  if (viewport == nullptr || content_ == nullptr || content_->parent() == nullptr) return;
  const std::size_t count = content_->childCount();
  if (count == 0) return;
  const std::size_t size = PageSize();
  const std::size_t first = std::min(page, (count - 1) / size) * size;
  // The page's first entry goes where the first entry stands at the row's start: the row's start
  // moves to the viewport's edge less the distance between the two entries.
  const float firstLeft = content_->child(first)->worldRect().xMin();
  const float shift = viewport->worldRect().xMin() - content_->worldRect().xMin() -
                      (firstLeft - content_->child(0)->worldRect().xMin());
  // The content moves in its parent's units.
  const platform::Node& parent = *content_->parent();
  const platform::Vec2 from = parent.WorldToLocal({firstLeft, 0});
  const platform::Vec2 to = parent.WorldToLocal({firstLeft + shift, 0});
  scroll_->StopMovement();
  content_->SetAnchoredPosition(content_->anchoredPosition() + platform::Vec2{to.x - from.x, 0});
  UpdateArrows();
}

bool LevelMapPaging::ShownRange(std::size_t& first, std::size_t& last) {
  if (scroll_ == nullptr || content_ == nullptr || content_->childCount() == 0) return false;
  platform::Node* viewport = scroll_->viewport();
  if (viewport == nullptr) return false;
  platform::LayoutRebuilder::ForceRebuild(content_);
  const platform::Rect view = viewport->worldRect();
  bool found = false;
  for (std::size_t i = 0; i < content_->childCount(); ++i) {
    const platform::Rect entry = content_->child(i)->worldRect();
    if (entry.xMin() < view.xMin() - kEdgeSlack || entry.xMax() > view.xMax() + kEdgeSlack) continue;
    if (!found) first = i;
    last = i;
    found = true;
  }
  return found;
}

bool LevelMapPaging::CanTurn(PageDirection direction) {
  std::size_t first = 0, last = 0;
  if (!ShownRange(first, last)) return false;
  return direction == PageDirection::Back ? first > 0 : last + 1 < content_->childCount();
}

void LevelMapPaging::Turn(PageDirection direction) {
  std::size_t first = 0, last = 0;
  if (!ShownRange(first, last)) return;
  const std::size_t page = PageSize();
  // A row dragged off its pages turns to the page it was partly showing that way.
  const std::size_t current = first / page;
  if (direction == PageDirection::Forward) {
    if (last + 1 < content_->childCount()) ShowPage(current + 1);
  } else if (first > 0) {
    ShowPage(first % page == 0 ? current - 1 : current);
  }
}

void LevelMapPaging::UpdateArrows() {
  if (backArrow_ != nullptr) backArrow_->SetActive(CanTurn(PageDirection::Back));
  if (forwardArrow_ != nullptr) forwardArrow_->SetActive(CanTurn(PageDirection::Forward));
}

}  // namespace atelier

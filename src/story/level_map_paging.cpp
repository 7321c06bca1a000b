#include "story/level_map_paging.h"

#include <algorithm>
#include <string>

#include "base/const_class.h"
#include "data/prefs_store.h"
#include "platform/scene/node.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/scroll_rect.h"
#include "tutorial/scroll_into_view.h"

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
  // The row's entries are placed by its layout group, which may not have run since they were added.
  platform::LayoutRebuilder::ForceRebuild(content_);
  ScrollIntoView(content_->child(index));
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
  const std::size_t page = last - first + 1;
  const std::size_t count = content_->childCount();
  // The entry that lands at the far edge: a whole page on, or the row's end.
  const std::size_t target = direction == PageDirection::Forward ? std::min(count - 1, last + page)
                                                                 : (first >= page ? first - page : 0);
  Show(target);
}

void LevelMapPaging::UpdateArrows() {
  if (backArrow_ != nullptr) backArrow_->SetActive(CanTurn(PageDirection::Back));
  if (forwardArrow_ != nullptr) forwardArrow_->SetActive(CanTurn(PageDirection::Forward));
}

}  // namespace atelier

// The suit book: a window of ready-made outfits. Every book row of kind Suit is an entry; the
// entries a dress suit of the suit table names are unlocked from the start, the others after
// their number of rewarded videos. Rebuilt at every opening (RealTime). Opened from the page
// editor's book button with one int it does not read.
//
//   PanelController::Instance().Open(PanelId::BookPanel, {222});
#pragma once

#include <map>
#include <memory>

#include "core/panel_base.h"
#include "dress/book_item.h"

namespace platform {
class LayoutTemplate;
}

namespace atelier {

class BookPanel : public PanelBase {
 public:
  static constexpr int kTitleTextId = 10012;
  static constexpr const char* kEntryParent = "BG/SuitPanel/Scroll View/Viewport/mask2d/Content";

  // Entry ID -> its entry, in table order.
  std::map<int, std::unique_ptr<BookItem>> BookDict;

  void OnInit() override;
  void Inited() override;

  // The entry `id` of the open book, or null.
  static BookItem* OpenItem(int id);

 private:
  void BuildEntries();
  void UnlockSuitTableEntries();

  std::shared_ptr<const platform::LayoutTemplate> itemTemplate_;
};

}  // namespace atelier

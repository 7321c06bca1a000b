/*
 * Builds the book's entries from the book table, then unlocks those that a dress suit grants.
 * OnInit settles how the panel is cached, layered and found, and loads the entry template. Inited
 * makes one entry per Suit row before the unlock pass, which looks its entries up in BookDict and
 * would find none if it ran first. OpenItem gives outside code an entry of the open book.
 */
#include "dress/book_panel.h"

#include <string>

#include "core/assets_path.h"
#include "core/loader_manager.h"
#include "core/panel_controller.h"
#include "data/common_data.h"
#include "platform/layout/layout.h"
#include "platform/log.h"

namespace atelier {

void BookPanel::OnInit() {
  cacheType = CacheType::RealTime;
  panelOrder = PanelOrder::CanvasWindows;
  panelPath = AssetsPath::BookPanel;
  if (ILoader* loader = LoaderManager::Instance().loader.get())
    itemTemplate_ = loader->LoadTemplate(AssetsPath::BookItem);
}

void BookPanel::Inited() {
  Bind("BG/Close", [this] { Close(); });
  BuildEntries();
  UnlockSuitTableEntries();
  SetLabel("BG/Head/Text", kTitleTextId);
}

void BookPanel::BuildEntries() {
  platform::Node* parent = FindNode(kEntryParent);
  if (parent == nullptr || !itemTemplate_) {
    platform::Log("BookPanel: no entry parent or no entry template; the book is empty");
    return;
  }
  for (const auto& [id, row] : CommonData::Instance().BookTable) {
    if (row.isSuit != SuitType::Suit) continue;
    platform::NodePtr node = platform::Instantiate(*itemTemplate_);
    // The raw pointer is taken before the NodePtr is moved into the parent; the entry object keeps
    // it without owning the node.
    platform::Node* raw = node.get();
    raw->SetName("BookItem" + std::to_string(id));
    parent->AddChild(std::move(node));
    BookDict[id] = std::make_unique<BookItem>(raw, id);
  }
}

void BookPanel::UnlockSuitTableEntries() {
  CommonData& common = CommonData::Instance();
  for (const auto& [suitId, suit] : common.SuitTable) {
    const BookJsonObject* own = common.BookTable.TryFind(suitId);
    // A suit counts when its own ID is also a book row of a kind other than Room.
    if (own == nullptr || own->isSuit == SuitType::Room) continue;
    for (int bookId : suit.group.suitId) {
      const BookJsonObject* granted = common.BookTable.TryFind(bookId);
      if (granted == nullptr || granted->isSuit != SuitType::Suit) continue;
      if (auto entry = BookDict.find(bookId); entry != BookDict.end()) entry->second->SetAlreadyBuy();
    }
  }
}

BookItem* BookPanel::OpenItem(int id) {
  if (!PanelController::HasInstance()) return nullptr;
  auto* book = PanelController::Instance().Get<BookPanel>();
  // A panel marked isCaching is treated as closed.
  if (book == nullptr || book->isCaching) return nullptr;
  auto entry = book->BookDict.find(id);
  return entry == book->BookDict.end() ? nullptr : entry->second.get();
}

}  // namespace atelier

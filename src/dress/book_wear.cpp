#include "dress/book_wear.h"

#include "core/panel_controller.h"
#include "data/common_data.h"
#include "data/game_enums.h"
#include "dress/book_panel.h"
#include "dress/dress_item_mgr.h"
#include "dress/dress_panel.h"
#include "dress/dress_role.h"
#include "platform/log.h"

namespace atelier {

BookWearHooks& BookWearHooks::Installed() {
  static BookWearHooks hooks;
  return hooks;
}

platform::Routine WearSuit(int id) {
  PanelController& panels = PanelController::Instance();
  panels.Close<BookPanel>();
  if (DressPanel::Instance != nullptr) {
    DressItemMgr::Instance().ClearAll(false);
    co_await platform::WaitNextFrame{};
    // The panel may have closed during that frame.
    if (DressPanel::Instance == nullptr || DressRole::instance == nullptr) co_return;
    DressRole::instance->CreateByBook(id);
    co_return;
  }
  if (panels.Find(PanelId::RoomPanel) != nullptr) {
    const auto& save = BookWearHooks::Installed().saveEditorPage;
    if (save && !save()) {
      platform::Log("Suit book: the page could not be saved; the suit is not worn");
      co_return;
    }
    panels.Close(PanelId::RoomPanel);
  }
  // A suit is worn by a new diary character (the dress panel takes its ID and starts it from the
  // bare character), so saving it never replaces a character of the diary.
  CommonData::Instance().dressType = DressType::Diary;
  panels.Open(PanelId::DressPanel, {DressOpenType::Suit, id});
}

}  // namespace atelier

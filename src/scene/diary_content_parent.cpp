/*
 * The constructor chosen decides the kind of page: with a record it runs BuildSaved, without one
 * BuildCreate. Both set which overlay is visible and call WireOverlays, which orders the overlays,
 * connects the add button and fills in the labels. Sibling order decides what covers what, with
 * later children on top, so the build steps depend on their sequence. The page node is held
 * weakly, and child lookups give null once it is gone.
 */
#include "scene/diary_content_parent.h"

#include <utility>

#include "core/helper.h"
#include "data/event_temp_data.h"
#include "data/language_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scene/room_page_builder.h"

namespace atelier {

DiaryContentParent::DiaryContentParent(LocalRoomData record, std::string fileName, platform::Node* node,
                                       std::function<void()> createNewPage)
    : node_(node != nullptr ? node->weak_from_this() : platform::NodeWeak{}),
      record_(std::move(record)),
      fileName_(std::move(fileName)),
      createNewPage_(std::move(createNewPage)) {
  BuildSaved();
}

DiaryContentParent::DiaryContentParent(platform::Node* node, std::function<void()> createNewPage)
    : node_(node != nullptr ? node->weak_from_this() : platform::NodeWeak{}),
      createNewPage_(std::move(createNewPage)) {
  BuildCreate();
}

// Evaluated on each call, whereas the overlays are arranged once in the constructor. Winning level
// 5 later changes this result but not a page already built. The create page has no record and is
// never locked.
bool DiaryContentParent::IsLocked() const {
  return record_.has_value() && record_->SaveNameID == kLockedSampleID &&
         !EventTempData::Instance().IsFirestSuccessLevel5();
}

platform::Node* DiaryContentParent::Child(const char* path) const {
  platform::Node* page = node();
  return page != nullptr ? page->Find(path) : nullptr;
}

// A found component is cached as a raw pointer, valid only while the page's nodes live. A failed
// lookup isn't cached, so the next call tries again. The two getters below work the same way.
platform::CanvasGroup* DiaryContentParent::Lock_CanvasGroup() {
  if (lock_ == nullptr) {
    if (platform::Node* lock = Child("Lock")) lock_ = lock->GetComponent<platform::CanvasGroup>();
  }
  return lock_;
}

platform::CanvasGroup* DiaryContentParent::CreateDiary_CanvasGroup() {
  if (create_ == nullptr) {
    if (platform::Node* create = Child("CreateDiary"))
      create_ = create->GetComponent<platform::CanvasGroup>();
  }
  return create_;
}

platform::Button* DiaryContentParent::AddDiaryButton() {
  if (addButton_ == nullptr) {
    if (platform::Node* add = Child("CreateDiary/AddDiaryButton"))
      addButton_ = add->GetComponent<platform::Button>();
  }
  return addButton_;
}

void DiaryContentParent::BuildSaved() {
  Helper::SetActive(CreateDiary_CanvasGroup(), false);
  Helper::SetActive(Lock_CanvasGroup(), false);
  if (platform::Node* bg = Child("bg"))
    RoomPageBuilder::ShowBackground(bg->GetComponent<platform::Image>(), record_->BGID);
  // Elements are drawn before WireOverlays runs, so that moving the overlays to the end puts them
  // above the elements.
  DrawElements();
  WireOverlays();
  if (IsLocked()) {
    // The background goes over the elements: a locked page shows nothing of itself.
    if (platform::Node* bg = Child("bg")) bg->SetAsLastSibling();
    // Moving the background last also put it over the overlays, so they are moved again. The final
    // order is elements, bg, CreateDiary, Lock.
    if (platform::Node* create = Child("CreateDiary")) create->SetAsLastSibling();
    if (platform::Node* lock = Child("Lock")) lock->SetAsLastSibling();
    Helper::SetActive(CreateDiary_CanvasGroup(), false);
    Helper::SetActive(Lock_CanvasGroup(), true);
  }
}

void DiaryContentParent::BuildCreate() {
  Helper::SetActive(CreateDiary_CanvasGroup(), true);
  Helper::SetActive(Lock_CanvasGroup(), false);
  WireOverlays();
}

void DiaryContentParent::WireOverlays() {
  if (platform::Node* create = Child("CreateDiary")) create->SetAsLastSibling();
  if (platform::Node* lock = Child("Lock")) lock->SetAsLastSibling();
  if (platform::Button* add = AddDiaryButton()) {
    // The listener captures this, so the object must stay at its address and outlive any click on
    // the button.
    add->onClick.AddListener([this] {
      if (createNewPage_) createNewPage_();
    });
  }
  // A missing label node or Text component is skipped, so a layout without these labels still
  // builds.
  const auto setText = [this](const char* path, int textId) {
    if (platform::Node* label = Child(path)) {
      if (auto* text = label->GetComponent<platform::Text>())
        text->SetText(LanguageManager::Instance().Text(textId));
    }
  };
  setText("Lock/Text", kLockTextId);
  setText("CreateDiary/Text", kCreateTextId);
}

// Reads record_ without a check, so it may be called only for a saved page, as BuildSaved does.
void DiaryContentParent::DrawElements() {
  // As the editor rebuilds the page, without its counters, and taking no input.
  if (platform::Node* page = node()) RoomPageBuilder::BuildPage(*record_, *page, ElementInput::ReadOnly);
}

}  // namespace atelier

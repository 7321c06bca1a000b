/*
 * Fills one contact row's icon, name and address from its data and handles taps on the address.
 * Child nodes are found by name, and a missing one is skipped.
 */
#include "promo/contact_item.h"

#include "core/loader_manager.h"
#include "core/panel_controller.h"
#include "core/toast_tip.h"
#include "core/tools.h"
#include "platform/app/clipboard.h"
#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace atelier {

ContactItem::ContactItem(platform::Node* node, const ContactData& row, std::string copiedText)
    : data(row), copiedText_(std::move(copiedText)) {
  if (auto* icon = node->FindComponent<platform::Image>("icon")) {
    // Without a loader the icon gets a null sprite.
    ILoader* loader = LoaderManager::Instance().loader.get();
    icon->SetSprite(loader ? loader->GetSpriteFromAB("contact", data.icon) : nullptr);
  }
  if (auto* name = node->FindComponent<platform::Text>("nameText")) name->SetText(data.socialname);
  if (auto* address = node->FindComponent<platform::Text>("urlNameText")) address->SetText(data.linkName);
  // The button sits on the same node as the address text. The listener captures this, so the item
  // must stay at its address for as long as the button can be clicked.
  if (auto* button = node->FindComponent<platform::Button>("urlNameText"))
    button->onClick.AddListener([this] { OnAddressTap(); });
}

void ContactItem::OnAddressTap() const {
  if (data.formLink) {
    Tools::Instance().OpenURL(data.arriveLink);
    return;
  }
  if (!platform::Clipboard::Set(data.linkName)) platform::Log("Contact: the address could not be copied");
  PanelController::Instance().Open<ToastTip>({ToastType::Text, copiedText_});
}

}  // namespace atelier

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

namespace {

template <class W>
W* WidgetAt(platform::Node* root, const char* path) {
  platform::Node* node = root ? root->Find(path) : nullptr;
  return node ? node->GetComponent<W>() : nullptr;
}

}  // namespace

ContactItem::ContactItem(platform::Node* node, const ContactData& row, std::string copiedText)
    : data(row), copiedText_(std::move(copiedText)) {
  if (auto* icon = WidgetAt<platform::Image>(node, "icon")) {
    ILoader* loader = LoaderManager::Instance().loader.get();
    icon->SetSprite(loader ? loader->GetSpriteFromAB("contact", data.icon) : nullptr);
  }
  if (auto* name = WidgetAt<platform::Text>(node, "nameText")) name->SetText(data.socialname);
  if (auto* address = WidgetAt<platform::Text>(node, "urlNameText")) address->SetText(data.linkName);
  if (auto* button = WidgetAt<platform::Button>(node, "urlNameText"))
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

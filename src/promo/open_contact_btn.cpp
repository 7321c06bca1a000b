/*
 * Loads the panel layout through the current loader, instantiates it under a fixed canvas node and
 * shows it at once. The tap listener calls the static Open, which needs no button instance and
 * keeps no state between calls.
 */
#include "promo/open_contact_btn.h"

#include "core/loader_manager.h"
#include "platform/layout/layout.h"
#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "promo/contact_panel.h"

namespace atelier {

void OpenContactBtn::Awake() {
  if (auto* button = node()->GetComponent<platform::Button>()) button->onClick.AddListener([] { Open(); });
}

ContactPanel* OpenContactBtn::Open() {
  platform::Node* parent = platform::Scene::Get().root()->Find(kParent);
  ILoader* loader = LoaderManager::Instance().loader.get();
  // A missing loader gives a null layout, so the check below covers both cases.
  auto layout = loader ? loader->LoadTemplate(kPanelLayout) : nullptr;
  if (parent == nullptr || !layout) {
    platform::Log("OpenContactBtn: the contact window cannot be built (no \"Canvas\" or no layout)");
    return nullptr;
  }
  platform::NodePtr created = platform::Instantiate(*layout);
  // Fetched before the move below, which leaves created empty.
  auto* panel = created->GetComponent<ContactPanel>();
  parent->AddChild(std::move(created));
  if (panel == nullptr) {
    platform::Log("OpenContactBtn: Prefabs/contactPanel has no ContactPanel");
    return nullptr;
  }
  panel->isAutoShow = false;
  panel->ShowPanel();
  return panel;
}

}  // namespace atelier

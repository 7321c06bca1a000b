/*
 * Builds the promotion window from two layouts and the entries DataManager holds for a game, and
 * takes it down again. A single weak handle is shared by the opening, closing and querying
 * methods, so one window is tracked at a time and opening another closes the previous one. Closing
 * also empties the icon and card lists in DataManager. The tables are initialised in Awake, and
 * OnDestroy clears the entries taken from them.
 */
#include "promo/matrix_manager.h"

#include "platform/layout/layout.h"
#include "platform/log.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_scope.h"
#include "promo/asset_manager.h"
#include "promo/data_manager.h"
#include "promo/icon_item.h"
#include "promo/json_manager.h"
#include "promo/matrix_icon.h"

namespace matrix {

namespace {

// The handle is weak, so it doesn't keep the window alive: after the scene frees the node, lock()
// gives null.
platform::NodeWeak& Window() {
  static platform::NodeWeak window;
  return window;
}

}  // namespace

void MatrixManager::Awake() {
  MonoSingleton<MatrixManager>::Awake();
  JsonManager::Init();
}

void MatrixManager::OnDestroy() {
  // The HasInstance check keeps teardown from creating a DataManager just to clear it.
  if (DataManager::HasInstance()) DataManager::Instance().DicItemData.clear();
  MonoSingleton<MatrixManager>::OnDestroy();
}

platform::Node* MatrixManager::ShowMatrixPanel(GameName game, platform::Node* parent) {
  return ShowMatrixPanel(GameNameText(game), parent);
}

platform::Node* MatrixManager::ShowMatrixPanel(const std::string& identifier, platform::Node* parent) {
  auto layout = AssetManager::Instance().MatrixPanel();
  auto iconLayout = AssetManager::Instance().IconItem();
  // Checked before the old window is closed, so a failed attempt leaves that window open.
  if (!layout || !iconLayout || parent == nullptr) {
    platform::Log("Matrix: the promotion window cannot be built (layout or parent missing)");
    return nullptr;
  }
  // Must come before the new window is stored in the handle, since closing destroys whatever the
  // handle points to.
  CloseMatrixPanel();
  platform::NodePtr created = platform::Instantiate(*layout);
  platform::Node* window = created.get();
  // A window of its own for the keyboard's focus ring and Escape.
  window->AddComponent<platform::FocusScope>();
  parent->AddChild(std::move(created));
  Window() = window->weak_from_this();

  platform::Node* strip = window->Find(kStripContent);
  platform::Node* detailParent = window->Find(kDetailParent);
  if (strip == nullptr) {
    platform::Log("Matrix: the promotion window has no strip");
    return window;
  }
  // Marks the entry to select and, if still true after the loop, shows that no icon was made. With
  // app_Google false, true, true, the second entry is created as first, the third is not, and the
  // empty-strip button stays untouched.
  bool first = true;
  // A game the table does not name shows an empty strip.
  for (const ItemData& entry : DataManager::Instance().EntriesOf(identifier)) {
    if (!entry.app_Google) continue;
    platform::NodePtr iconNode = platform::Instantiate(*iconLayout);
    platform::Node* raw = iconNode.get();
    raw->SetName(entry.rotate_Game);
    strip->AddChild(std::move(iconNode));
    IconITem::Create(raw, entry, detailParent, first);
    first = false;
  }
  // Every card has its close button; an empty strip has no card, so the window offers its own.
  if (platform::Node* emptyClose = window->Find(kEmptyClose); emptyClose != nullptr && first) {
    emptyClose->SetActive(true);
    if (auto* button = emptyClose->GetComponent<platform::Button>())
      button->onClick.AddListener([] { CloseMatrixPanel(); });
  }
  return window;
}

void MatrixManager::CloseMatrixPanel() {
  if (platform::NodePtr window = Window().lock()) window->Destroy();
  Window().reset();
  if (DataManager::HasInstance()) {
    DataManager& data = DataManager::Instance();
    data.ListIconItem.clear();
    data.ListDisItem.clear();
  }
  if (AssetManager::HasInstance()) AssetManager::Instance().ReleaseUnused();
}

platform::Node* MatrixManager::OpenWindow() {
  platform::NodePtr window = Window().lock();
  // A destroyed node can still be locked while something holds it, so both flags are checked and a
  // window waiting for destruction counts as closed.
  return window && !window->isDestroyed() && !window->isDestroyPending() ? window.get() : nullptr;
}

}  // namespace matrix

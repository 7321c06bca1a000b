// Leaving the panel and resetting the outfit: back and save write the character and go where the
// mode leads (home, the level map, the evaluation, the page editor); clear and restore reload it.
#include "core/helper.h"
#include "core/panel_controller.h"
#include "core/toast_tip.h"
#include "data/common_data.h"
#include "dress/dress_guide_hooks.h"
#include "dress/dress_item_mgr.h"
#include "dress/dress_panel.h"
#include "dress/dress_role.h"
#include "platform/log.h"

namespace atelier {
namespace {

constexpr float kReloadSettleSeconds = 0.2f;

}  // namespace

// A missing character and a failed write are handled alike: log, toast, and the panel stays open.
// Close runs only after a successful save, and callers must stop on false or they would leave with
// the outfit unsaved.
bool DressPanel::SaveAndClose() {
  DressRole* dressRole = role();
  if (dressRole == nullptr || !dressRole->SaveRole()) {
    platform::Log("DressPanel: the character was not saved, the panel stays open");
    PanelController::Instance().Open<ToastTip>({ToastType::LangID, kSaveFailedTextId});
    return false;
  }
  Close();
  return true;
}

// Only free dressing saves on the way out. A level opens the level map without writing the outfit,
// and in diary mode this handler does nothing.
void DressPanel::OnBack() {
  switch (CommonData::Instance().dressType) {
    case DressType::FreeDom:
      if (!SaveAndClose()) return;
      PanelController::Instance().Open(PanelId::HomePanel);
      break;
    case DressType::Level:
      PanelController::Instance().Open(PanelId::LevelSelectPanel);
      Close();
      break;
    case DressType::Diary:
      break;
  }
}

void DressPanel::OnSave() {
  const DressType mode = CommonData::Instance().dressType;
  if (mode == DressType::FreeDom) return;
  DressRole* dressRole = role();
  // IsCanEvaluate does more than test: on success it stores the worn IDs for the evaluation, so it
  // has to run before the panel is closed and EvaluatePanel opens. A missing character gets the
  // same toast as a bare one.
  if (dressRole == nullptr || !dressRole->IsCanEvaluate()) {
    PanelController::Instance().Open<ToastTip>({ToastType::LangID, kBareCharacterTextId});
    return;
  }
  if (!SaveAndClose()) return;
  if (mode == DressType::Level) {
    PanelController::Instance().Open(PanelId::EvaluatePanel);
    DressGuideHooks::Installed().LevelHandedIn();
  } else {
    PanelController::Instance().Open(PanelId::RoomPanel, {CommonData::Instance().DiarySaveNameID});
  }
}

void DressPanel::ShowDeleteTip(bool on) {
  Helper::SetActive(deleteTip_, on);
}

void DressPanel::ShowRecoverTip(bool on) {
  Helper::SetActive(recoverTip_, on);
}

void DressPanel::ClearAll() {
  if (mask_ != nullptr) mask_->SetActive(true);
  DressItemMgr::Instance().ClearAll(true);
  ShowDeleteTip(false);
  StartCoroutine(ReloadRoutine(kBareCharacterSaveID), "ReloadRoutine");
  SendButtonClick("ClearAllButton");
}

// The restore works once per permission: recoverAllowed is cleared even when no save file exists
// and nothing is reloaded. The click is reported in either case.
void DressPanel::Recover() {
  ShowRecoverTip(false);
  if (recoverAllowed) {
    const int saveID = CommonData::Instance().currentSaveID;
    if (DressRole::IsExistData(saveID)) {
      if (mask_ != nullptr) mask_->SetActive(true);
      DressItemMgr::Instance().ClearAll(true);
      StartCoroutine(ReloadRoutine(saveID), "ReloadRoutine");
    }
    recoverAllowed = false;
  }
  SendButtonClick("LastButton");
}

// Layer images go at the end of the frame, so the routine waits a frame before putting the saved
// outfit on. The mask and reloading_ are released after the settle time even if there is no
// character or its save could not be read.
platform::Routine DressPanel::ReloadRoutine(int saveID) {
  reloading_ = true;
  co_await platform::WaitNextFrame{};
  if (DressRole* dressRole = role()) co_await dressRole->CreateBuyLocalData(saveID);
  co_await platform::WaitSeconds{kReloadSettleSeconds};
  if (mask_ != nullptr) mask_->SetActive(false);
  reloading_ = false;
}

}  // namespace atelier

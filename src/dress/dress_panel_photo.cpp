// The whole-body view (the menus slide away, the character comes to the middle) and photo mode,
// which is the whole-body view with the photo panel and the background and character locked.
#include "dress/dress_panel.h"
#include "dress/dress_role.h"
#include "platform/log.h"
#include "platform/tween/node_tweens.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"

namespace atelier {
namespace {

constexpr float kWholeBodySlideSeconds = 0.3f;
constexpr float kRoleSlideSeconds = 0.2f;
constexpr float kPhotoSlideSeconds = 0.3f;

}  // namespace

// Capture and sharing are looked up at each press, not when bound, so a service installed later is
// still picked up. Without one the press only writes a log line.
void DressPanel::BindPhotoButtons() {
  Bind("ScreenPanel/Panel/Save", [this] {
    if (auto& capture = DressPanelServices::Installed().capturePhoto) {
      StartCoroutine(capture(*this), "CapturePhoto");
    } else {
      platform::Log("DressPanel: no photo capture available");
    }
  });
  Bind("ScreenPanel/Panel/Share", [this] {
    if (auto& share = DressPanelServices::Installed().sharePhoto) {
      StartCoroutine(share(*this), "SharePhoto");
    } else {
      platform::Log("DressPanel: no photo sharing available");
    }
  });
  Bind("ScreenPanel/BackButton", [this] { LeavePhotoMode(); });
  Bind("UI/MenuPanel/ScreenShootButton", [this] { EnterPhotoMode(); });
}

// Toggles the view: the flag flips first, and every icon and slide then follows its new value, so
// a second call brings all of it back.
void DressPanel::Flex() {
  wholeBodyView = !wholeBodyView;
  if (platform::Node* icon = FindNode("UI/Flex/flex1")) icon->SetActive(!wholeBodyView);
  if (platform::Node* icon = FindNode("UI/Flex/flex2")) icon->SetActive(wholeBodyView);
  SlideX(scroll_, wholeBodyView ? DressPanelPlaces::kScrollWholeBody : DressPanelPlaces::kScrollNormal,
         kWholeBodySlideSeconds, platform::Ease::InFlash);
  // The way back leads to offsetX, not to a fixed place as for the scroll and the menu panel.
  SlideX(RoleTransform, wholeBodyView ? DressPanelPlaces::kRoleWholeBody : offsetX, kRoleSlideSeconds,
         platform::Ease::InFlash);
  SlideX(menuPanel_,
         wholeBodyView ? DressPanelPlaces::kMenuPanelWholeBody : DressPanelPlaces::kMenuPanelNormal,
         kWholeBodySlideSeconds, platform::Ease::InFlash);
  SendButtonClick("ViewAllBodyButton");
}

// Flex must come first, as the lines after it read the flag it has just flipped. Going from false
// to true, the background and character buttons become non-interactable; the next call frees them.
void DressPanel::OpenScreenPanel() {
  Flex();
  SlideX(flex_, wholeBodyView ? DressPanelPlaces::kFlexPhoto : DressPanelPlaces::kFlexNormal,
         kPhotoSlideSeconds, platform::Ease::Linear);
  if (auto* background = FindWidget<platform::Button>("BG")) background->SetInteractable(!wholeBodyView);
  if (DressRole* dressRole = role()) {
    if (auto* button = dressRole->node()->GetComponent<platform::Button>())
      button->SetInteractable(!wholeBodyView);
  }
}

void DressPanel::EnterPhotoMode() {
  SwitchPhotoMode(PhotoPanel::Shown);
  SendButtonClick("PhotoButton");
}

void DressPanel::LeavePhotoMode() {
  SwitchPhotoMode(PhotoPanel::Hidden);
  RestoreLevelScene();
}

// The photo panel is set from the argument, but the view behind it is toggled by OpenScreenPanel.
// The two agree only if photo mode is entered from the normal view and each entry is matched by
// one leave.
void DressPanel::SwitchPhotoMode(PhotoPanel panel) {
  OpenScreenPanel();
  const bool shown = panel == PhotoPanel::Shown;
  SetShown("ScreenPanel/BackButton", shown);
  // Undo and redo stay out of the photo.
  SetShown("UI/History", !shown);
  if (platform::Node* photo = FindNode("ScreenPanel/Panel")) {
    // Stops a slide still under way, so that leaving quickly after entering does not have two
    // tweens moving the panel at once.
    platform::Tweens::Kill(photo->id());
    platform::DOAnchorPosY(photo,
                           shown ? DressPanelPlaces::kPhotoPanelShown : DressPanelPlaces::kPhotoPanelHidden,
                           kPhotoSlideSeconds)
        ->SetEase(platform::Ease::Linear);
  }
}

}  // namespace atelier

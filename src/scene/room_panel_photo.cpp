// The page editor's menu and catalogue motion, and its photo mode: the side menu and the
// catalogue slide away, the photo bar slides in, and a capture or share runs the shared photo
// routines without the photo controls in the picture.
#include "core/helper.h"
#include "data/event_temp_data.h"
#include "platform/tween/ease.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "scene/room_item_mgr.h"
#include "scene/room_move_item.h"
#include "scene/room_panel.h"
#include "scene/touch_rotate.h"
#include "share/photo_capture.h"

namespace atelier {
namespace {

constexpr float kMenuSeconds = 0.3f;
constexpr float kScrollSeconds = 0.2f;
constexpr const char* kFirstPhotoKey = "Event_IsFirstClickPhotoBtn";

}  // namespace

void RoomPanel::ShowMenu(bool show) {
  menuShown_ = !show;
  Helper::SetActive(FindWidget<platform::CanvasGroup>("UI/Scroll/Delete"), show);
  if (auto tween = platform::DOAnchorPosY(FindNode("UI/Scroll"), show ? -264.0f : -600.0f, kMenuSeconds))
    tween->SetEase(platform::Ease::InFlash);
  if (auto tween = platform::DOAnchorPosX(FindNode("UI/MenuPanel"), show ? 0.0f : -180.0f, kMenuSeconds))
    tween->SetEase(platform::Ease::InFlash);
}

void RoomPanel::Flex() {
  ShowMenu(menuShown_);
}

void RoomPanel::SetScrollShowOrHide(bool show) {
  platform::DOAnchorPosY(FindNode("UI/Scroll"), show ? 0.0f : -360.0f, kScrollSeconds);
}

void RoomPanel::SetDeleteIcon(bool show) {
  if (platform::Node* del = FindNode("UI/Scroll/Delete")) del->SetActive(show);
}

void RoomPanel::ShareScreenPanel(bool open) {
  if (auto tween = platform::DOAnchorPosY(FindNode("ScreenPanel/UI"), open ? 0.0f : -380.0f, kMenuSeconds))
    tween->SetEase(platform::Ease::InFlash);
  if (Top != nullptr) Top->SetActive(!open);
  // Done and Clear stand on the page; they are not part of the photo either.
  for (const char* path : {"BG/OkButton", "BG/DeleteAll"}) {
    if (platform::Node* button = FindNode(path)) button->SetActive(!open);
  }
}

void RoomPanel::ScreenInit() {
  ScreenPanel = FindWidget<platform::CanvasGroup>("ScreenPanel");
  Bind("ScreenPanel/UI/Screen", [this] { TakePhoto(); });
  Bind("ScreenPanel/UI/Share", [this] { SharePhoto(); });
  Bind("ScreenPanel/Close", [this] { CloseScreen(); });
  SetLabel("ScreenPanel/UI/Share/Text", 10212);
  SetLabel("ScreenPanel/UI/Screen/Text", 10211);
}

void RoomPanel::OpenScreen() {
  ShareScreenPanel(true);
  ShowMenu(false);
  Helper::SetActive(ScreenPanel, true);
  DeselectAll();
  EventTempData& flags = EventTempData::Instance();
  if (flags.GetFirstFlag(kFirstPhotoKey)) flags.SetFirstFlag(kFirstPhotoKey, false);
}

void RoomPanel::CloseScreen() {
  ShowMenu(true);
  ShareScreenPanel(false);
  Helper::SetActive(ScreenPanel, false);
}

namespace {

PhotoScreen EditorPhotoScreen(RoomPanel& panel) {
  auto weak = [&panel](const char* path) {
    platform::Node* node = panel.FindNode(path);
    return node ? node->weak_from_this() : platform::NodeWeak{};
  };
  // The photo bar goes and the close picture is switched off; a node gone meanwhile is left.
  auto showControls = [ui = weak("ScreenPanel/UI"), close = weak("ScreenPanel/Close")](bool on) {
    if (auto node = ui.lock()) node->SetActive(on);
    if (auto node = close.lock()) {
      if (auto* image = node->GetComponent<platform::Image>()) image->SetEnabled(on);
    }
  };
  PhotoControls controls;
  controls.hide = [showControls] { showControls(false); };
  controls.show = [showControls] { showControls(true); };
  platform::Node* flash = panel.FindNode("ScreenPanel/flash");
  PhotoScreen screen;
  screen.flash = flash ? flash->weak_from_this() : platform::NodeWeak{};
  screen.controls = std::move(controls);
  screen.lastPhotoPath = &panel.lastPhotoPath;
  return screen;
}

}  // namespace

void RoomPanel::TakePhoto() {
  StartCoroutine(CapturePhoto(EditorPhotoScreen(*this)), "CapturePhoto");
}

void RoomPanel::SharePhoto() {
  StartCoroutine(atelier::SharePhoto(EditorPhotoScreen(*this)), "SharePhoto");
}

}  // namespace atelier

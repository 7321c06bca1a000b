/*
 * Takes a picture of the running screen as a coroutine spread over frames, so the flash is seen
 * before the picture is made. CapturePhoto changes the screen and tells the player, while
 * WritePhoto draws, encodes and writes in a single call and reports through PhotoResult.
 * SharePhoto awaits CapturePhoto and acts on its result. Drawing, clock and toast go through the
 * one PhotoServices object, looked up at the time of use, so a replaced function stays in force
 * until Reset.
 */
#include "share/photo_capture.h"

#include <chrono>
#include <utility>

#include "core/common_object.h"
#include "core/panel_controller.h"
#include "core/toast_tip.h"
#include "core/tools.h"
#include "platform/bundle/png_codec.h"
#include "platform/fs/file_io.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "share/photo_folder.h"
#include "share/photo_name.h"

namespace atelier {
namespace {

void SetNodeActive(const platform::NodeWeak& weak, bool on) {
  if (platform::NodePtr node = weak.lock(); node && !node->isDestroyed()) node->SetActive(on);
}

void SetClickEffect(bool on) {
  if (CommonObject::_instance != nullptr) CommonObject::_instance->SetActive(on);
}

// Switches the click effect off for the capture and on again however the routine ends: after
// the toast, after a failed write, or when the screen goes away mid-capture and the routine
// is stopped.
class ClickEffectPause {
 public:
  ClickEffectPause() { SetClickEffect(false); }
  ~ClickEffectPause() { Resume(); }
  ClickEffectPause(const ClickEffectPause&) = delete;
  ClickEffectPause& operator=(const ClickEffectPause&) = delete;
  void Resume() {
    // The flag lets both the explicit call and the destructor run: whichever comes second does
    // nothing, so the effect is switched on once per pause.
    if (paused_) SetClickEffect(true);
    paused_ = false;
  }

 private:
  bool paused_ = true;
};

std::tm LocalNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

void OpenToast(int textId, const std::string& place) {
  PanelController::Instance().Open<ToastTip>({ToastType::LangID, textId, place});
}

platform::ClipRect ScreenRect() {
  const platform::Scene& scene = platform::Scene::Get();
  return {0, 0, scene.screenWidth(), scene.screenHeight()};
}

// Draws, encodes and writes the picture. Every failure is one line in `error` and no file.
PhotoResult WritePhoto(platform::ClipRect region) {
  PhotoResult result;
  PhotoServices& services = PhotoServices::Installed();
  std::optional<platform::PixelImage> pixels =
      services.renderScreen ? services.renderScreen(region) : std::nullopt;
  if (!pixels || pixels->width <= 0 || pixels->height <= 0) {
    result.error = "photo: the screen could not be drawn off-screen";
    return result;
  }
  // The picture is of the screen, not of what lies behind it.
  for (std::size_t i = 3; i < pixels->pixels.size(); i += 4) pixels->pixels[i] = 255;
  std::string encodeError;
  std::optional<std::vector<std::uint8_t>> png = platform::EncodePng(*pixels, &encodeError);
  if (!png) {
    result.error = "photo: PNG encoding failed: " + encodeError;
    return result;
  }
  const PhotoFolder::Location location = PhotoFolder::Locate();
  const std::string& folder = location.folder;
  result.folder = folder;
  result.inPicturesFolder = location.kind == PhotoFolder::Kind::Pictures;
  if (!platform::CreateDirectories(folder)) {
    result.error = "photo: cannot create the folder " + folder;
    return result;
  }
  const std::tm local = services.localTime ? services.localTime() : LocalNow();
  const std::string path = UniquePhotoPath(folder, PhotoFileName(local));
  if (platform::FileResult written = platform::WriteFileAtomic(path, *png); !written) {
    result.error = "photo: " + written.error;
    return result;
  }
  result.written = true;
  result.path = path;
  return result;
}

}  // namespace

PhotoControls NodeControls(platform::Node* node) {
  // The closures hold a weak reference, so they neither keep the node alive nor touch it once it
  // is gone; a null node gives an empty reference and both calls do nothing.
  platform::NodeWeak weak = node != nullptr ? node->weak_from_this() : platform::NodeWeak();
  return {[weak] { SetNodeActive(weak, false); }, [weak] { SetNodeActive(weak, true); }};
}

PhotoServices& PhotoServices::Installed() {
  static PhotoServices services = [] {
    PhotoServices defaults;
    defaults.renderScreen = RenderSceneOffscreen;
    defaults.localTime = LocalNow;
    defaults.showToast = OpenToast;
    return defaults;
  }();
  return services;
}

void PhotoServices::Reset() {
  PhotoServices& services = Installed();
  services.renderScreen = RenderSceneOffscreen;
  services.localTime = LocalNow;
  services.showToast = OpenToast;
}

std::optional<platform::PixelImage> RenderSceneOffscreen(platform::ClipRect region) {
  platform::IRenderDevice* device = platform::IRenderDevice::Current();
  if (device == nullptr) return std::nullopt;
  platform::Scene& scene = platform::Scene::Get();
  // Layout comes before the draw list, so the list is built from up-to-date positions even if
  // nodes changed earlier in this frame.
  scene.UpdateLayout();
  platform::DrawList list;
  scene.BuildDrawList(list);
  return device->RenderOffscreen(list, platform::Color::Black(), region);
}

// The screen is taken by value because the coroutine outlives the call that starts it and needs
// its own copy. lastPhotoPath and result are plain pointers written after suspensions, so what
// they point to must live until the routine ends or is stopped. A routine stopped at one of its
// waits leaves result untouched.
platform::Routine CapturePhoto(PhotoScreen screen, PhotoResult* result) {
  ClickEffectPause clickEffect;
  if (screen.controls.hide) screen.controls.hide();
  SetNodeActive(screen.flash, true);
  co_await platform::WaitNextFrame{};

  // The flash has had its frame and goes off before the drawing below, with no wait between, so it
  // is not in the picture.
  SetNodeActive(screen.flash, false);
  PhotoResult outcome = WritePhoto(screen.captureRect.value_or(ScreenRect()));
  if (outcome.written) {
    if (screen.lastPhotoPath != nullptr) *screen.lastPhotoPath = outcome.path;
  } else {
    platform::Log(outcome.error);
  }
  co_await platform::WaitNextFrame{};

  if (outcome.written) Tools::Instance().ScanFile({outcome.path});
  co_await platform::WaitNextFrame{};

  if (screen.controls.show) screen.controls.show();
  if (const auto& toast = PhotoServices::Installed().showToast) {
    if (!outcome.written) {
      toast(kPhotoFailedTextId, {});
    } else if (outcome.inPicturesFolder) {
      toast(kPhotoSavedTextId, {});
    } else {
      // "Saved to your photos" would send the player looking in the wrong place.
      toast(kPhotoSavedToTextId, outcome.folder);
    }
  }
  // Called explicitly so the effect is back before the outcome is reported; the destructor then
  // finds nothing left to do.
  clickEffect.Resume();
  if (result != nullptr) *result = std::move(outcome);
}

platform::Routine SharePhoto(PhotoScreen screen, PhotoResult* result) {
  PhotoResult outcome;
  // The local outcome lives in this routine's frame while it is suspended here, so the pointer
  // given to CapturePhoto stays valid. The caller's result is filled only after the share call.
  co_await CapturePhoto(std::move(screen), &outcome);
  // Only the picture this capture wrote: after a failed write there is nothing new to share.
  if (outcome.written) Tools::Instance().ShareSprite(outcome.path, kShareTitle, kShareTitle);
  if (result != nullptr) *result = std::move(outcome);
}

}  // namespace atelier

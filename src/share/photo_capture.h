// The photo routines of the screens with a photo mode (dress panel, page editor, diary book).
// Capture hides the screen's photo controls and the click effect, flashes for one frame, draws
// the screen off-screen without the flash, writes it as a PNG into the pictures folder under a
// new name, announces it, restores the controls and the click effect and shows a toast: "saved
// to your photos" on success, "saved to <folder>" when the desktop has no pictures folder and the
// photo went to the game's data folder, "could not be saved" otherwise (nothing half-written is
// left behind). Share runs a
// capture and hands the new photo to the desktop, only if that capture wrote one.
//
//   PhotoScreen screen{panel->FindNode("flash"), NodeControls(panel->FindNode("ScreenPanel")),
//                      &panel->lastPhotoPath};
//   panel->StartCoroutine(CapturePhoto(screen));   // or SharePhoto(screen)
//
// Both run on the calling screen and stop with it; the click effect comes back even then.
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "platform/math/geometry.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_device.h"
#include "platform/scene/node.h"
#include "platform/time/routine.h"

namespace atelier {

// Hides and shows again what must not be in the picture.
struct PhotoControls {
  std::function<void()> hide;
  std::function<void()> show;
};

// Controls that are one node: inactive while capturing. A node gone meanwhile is left alone.
PhotoControls NodeControls(platform::Node* node);

struct PhotoScreen {
  platform::NodeWeak flash;  // Shown for the one frame before the picture.
  PhotoControls controls;
  std::string* lastPhotoPath = nullptr;  // The screen's slot; set only by a capture that wrote.
  // Pixels of the capture rectangle; (0, 0, screen width, screen height) when left empty.
  std::optional<platform::ClipRect> captureRect;
};

// Text IDs of the toasts.
inline constexpr int kPhotoSavedTextId = 10035;
inline constexpr int kPhotoFailedTextId = 10036;
inline constexpr int kPhotoSavedToTextId = 10037;  // "Saved to {0}", {0} = the folder
// Title and text handed to the share function.
inline constexpr const char* kShareTitle = "share";

// What the routines use from outside; each has a working default and tests replace them.
struct PhotoServices {
  // The screen drawn off-screen (alpha forced opaque), of the rectangle's size; nothing when
  // there is no render device or drawing fails. Default: the scene through the current device.
  std::function<std::optional<platform::PixelImage>(platform::ClipRect region)> renderScreen;
  // Local time for the file name. Default: now.
  std::function<std::tm()> localTime;
  // A toast by text ID, `place` filling its {0} (empty when it has none). Default: the toast
  // panel.
  std::function<void(int textId, const std::string& place)> showToast;

  static PhotoServices& Installed();
  // Puts the defaults back.
  static void Reset();
};

// What the last capture of a routine did, for Share and for tests.
struct PhotoResult {
  bool written = false;
  std::string path;               // The file written (empty when nothing was).
  std::string folder;             // Where it was written (or was to be).
  bool inPicturesFolder = false;  // That folder is the player's pictures folder.
  std::string error;              // One line when nothing was written.
};

// The capture routine: four frames (flash, picture and write, announce, restore and toast).
// `result`, when given, receives the outcome.
platform::Routine CapturePhoto(PhotoScreen screen, PhotoResult* result = nullptr);
// A capture, then the new photo handed to Tools::ShareSprite(path, "share", "share").
platform::Routine SharePhoto(PhotoScreen screen, PhotoResult* result = nullptr);

// The scene drawn into an off-screen target and read back (no flash, nothing shown).
std::optional<platform::PixelImage> RenderSceneOffscreen(platform::ClipRect region);

}  // namespace atelier

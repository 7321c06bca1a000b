/*
 * Fills the dress panel's service and hook tables with functions that lead to GuideEntry and the
 * photo routines. The panel's own tutorial moments go through InstallDressPanelTargets, while the
 * item cells get their functions directly.
 */
#include "tutorial/dress_panel_guide.h"

#include <string>

#include "dress/dress_guide_hooks.h"
#include "dress/dress_panel.h"
#include "share/photo_capture.h"
#include "tutorial/dress_panel_targets.h"
#include "tutorial/guide_entry.h"

namespace atelier {
namespace {

PhotoScreen DressPhotoScreen(DressPanel& panel) {
  PhotoScreen screen;
  // Held weakly, so the photo routine does not keep the flash node alive.
  if (platform::Node* flash = panel.FindNode("flash")) screen.flash = flash->weak_from_this();
  screen.controls = NodeControls(panel.FindNode("ScreenPanel"));
  // Points into the panel, so the panel has to outlive the use of this PhotoScreen.
  screen.lastPhotoPath = &panel.lastPhotoPath;
  // Without a positive size captureRect keeps its default. The casts drop fractions, so 10.8
  // becomes 10.
  if (panel.screenRect.width > 0 && panel.screenRect.height > 0) {
    screen.captureRect = platform::ClipRect{
        static_cast<int>(panel.screenRect.x), static_cast<int>(panel.screenRect.y),
        static_cast<int>(panel.screenRect.width), static_cast<int>(panel.screenRect.height)};
  }
  return screen;
}

}  // namespace

void WireDressPanelGuide() {
  InstallDressPanelTargets({
      .runningStep = GuideEntry::RunningStep,
      .showOrCreate = [] { GuideEntry::ShowOrCreate(); },
      .setIndex = GuideEntry::SetIndex,
      .targetAndStep = GuideEntry::TargetAndStep,
      .hide = GuideEntry::Hide,
      .report = [](int step) { GuideEntry::Report(step); },
  });
  DressPanelServices& services = DressPanelServices::Installed();
  // The PhotoScreen is built anew for each photo, so it picks up the panel's current rectangle and
  // nodes.
  services.capturePhoto = [](DressPanel& panel) { return CapturePhoto(DressPhotoScreen(panel)); };
  services.sharePhoto = [](DressPanel& panel) { return SharePhoto(DressPhotoScreen(panel)); };

  DressGuideHooks& cells = DressGuideHooks::Installed();
  cells.runningStep = GuideEntry::RunningStep;
  cells.pointAtAndStep = [](const std::string& path) {
    GuideEntry::TargetPanelNodeAndStep(PanelId::DressPanel, path);
  };
  cells.hide = GuideEntry::Hide;
  cells.end = GuideEntry::End;
}

}  // namespace atelier

#include "dress/dress_guide_hooks.h"

#include <array>

namespace atelier {
namespace {

constexpr int kLastDressStep = 22;

// What a cell tap does at each tutorial step before the tap is handled: point the tutorial at a
// dress panel node and advance, or (empty path) just hide the tutorial.
struct CellTapStep {
  int step;
  const char* pointAt;
};

constexpr std::array<CellTapStep, 4> kCellTapSteps{{
    {6, "BG"},
    {9, "BG"},
    {13, "UI/MenuPanel/Save"},
    {kLastDressStep, nullptr},
}};

}  // namespace

DressGuideHooks& DressGuideHooks::Installed() {
  static DressGuideHooks hooks;
  return hooks;
}

void DressGuideHooks::BeforeCellTap() {
  if (!runningStep) return;
  const std::optional<int> step = runningStep();
  if (!step) return;
  for (const CellTapStep& entry : kCellTapSteps) {
    if (entry.step != *step) continue;
    if (entry.pointAt != nullptr) {
      if (pointAtAndStep) pointAtAndStep(entry.pointAt);
    } else if (hide) {
      hide();
    }
    return;
  }
}

void DressGuideHooks::AfterCellTap() {
  if (!runningStep) return;
  const std::optional<int> step = runningStep();
  if (!step || *step != kLastDressStep) return;
  if (hide) hide();
  if (end) end();
}

void DressGuideHooks::PanelBuilt(DressPanel& panel) const {
  if (panelBuilt) panelBuilt(panel);
}

void DressGuideHooks::MenuItemTapped(DressPanel& panel, int entryId) const {
  if (menuItemTapped) menuItemTapped(panel, entryId);
}

void DressGuideHooks::SlotTapped(DressPanel& panel, BigEquipType slot) const {
  if (slotTapped) slotTapped(panel, slot);
}

void DressGuideHooks::BackgroundTapped(DressPanel& panel) const {
  if (backgroundTapped) backgroundTapped(panel);
}

void DressGuideHooks::LevelHandedIn() const {
  if (levelHandedIn) levelHandedIn();
}

}  // namespace atelier

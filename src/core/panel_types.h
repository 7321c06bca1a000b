// The panel layers and cache policies. Layers are the children of "CanvasRoot" with the same names,
// drawn from back to front.
#pragma once

#include <string>

namespace atelier {

enum class PanelOrder : int {
  Canvas = 0,         // Full screens.
  CanvasEffect = 1,   // Pop-up windows over screens.
  CanvasWindows = 2,  // Dialogs.
  CanvasTips = 3,     // Loading screen, toasts, topmost effects.
};

enum class CacheType : int {
  Always = 0,    // A closed panel is hidden and kept.
  Cache = 1,     // A closed panel is hidden and destroyed 5 seconds later unless reopened first.
  RealTime = 2,  // A closed panel is destroyed at once.
};

// The layer node's name ("CanvasWindows").
std::string PanelOrderName(PanelOrder order);

}  // namespace atelier

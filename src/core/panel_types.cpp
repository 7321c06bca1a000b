/*
 * Maps each layer to its node name; a value outside the enumeration comes back as its number, so 7
 * gives "7".
 */
#include "core/panel_types.h"

namespace atelier {

std::string PanelOrderName(PanelOrder order) {
  switch (order) {
    case PanelOrder::Canvas:
      return "Canvas";
    case PanelOrder::CanvasEffect:
      return "CanvasEffect";
    case PanelOrder::CanvasWindows:
      return "CanvasWindows";
    case PanelOrder::CanvasTips:
      return "CanvasTips";
  }
  return std::to_string(static_cast<int>(order));
}

}  // namespace atelier

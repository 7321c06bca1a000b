/*
 * Turns panel IDs into class names and back, both from the one macro list, so the two directions
 * cannot disagree.
 */
#include "core/panel_id.h"

#include <algorithm>

namespace atelier {

std::string_view PanelName(PanelId id) {
  switch (id) {
#define ATELIER_PANEL_NAME_CASE(name) \
  case PanelId::name:                 \
    return #name;
    ATELIER_PANEL_IDS(ATELIER_PANEL_NAME_CASE)
#undef ATELIER_PANEL_NAME_CASE
  }
  // Reached only by a number cast to PanelId, since the macro makes a case for each enumerator.
  return "?";
}

std::optional<PanelId> PanelIdFromName(std::string_view name) {
  for (PanelId id : kAllPanelIds) {
    if (PanelName(id) == name) return id;
  }
  return std::nullopt;
}

bool IsScreenNotYetBuilt(PanelId id) {
  return std::find(kScreensNotYetBuilt.begin(), kScreensNotYetBuilt.end(), id) != kScreensNotYetBuilt.end();
}

}  // namespace atelier

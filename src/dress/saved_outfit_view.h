// Draws a saved character (a LocalRoleData) the one way every screen shows it: one image per
// item ID in list order, each on top of the previous ones with the item's layer picture at
// native size; a bag's hand "line" overlay tinted with the saved body colour; front and back
// hair tinted with the saved hair colour under their untinted "light" overlay; overlays without a
// picture disabled. The list is saved in drawing order, so stacking in list order gives the dress
// panel's layering. The home screen, evaluation, rewards and diary pages choose only where, at
// what size and with which layer template.
//
//   SavedOutfitOptions options;
//   options.layerTemplate = AssetsPath::Item_HomeRoleItem;
//   SavedOutfitView::Draw(*record, *roleNode, options);
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/save_records.h"
#include "platform/math/geometry.h"
#include "platform/scene/node.h"

namespace atelier {

struct SavedOutfitOptions {
  // Layout resource of one layer image (its root must carry an Image). Empty: a plain image node.
  std::string layerTemplate;
  // Layout resource of an overlay; the one of the dress-panel character by default.
  std::string overlayTemplate = "Prefabs/Role/AddImage";
  // Animated items play their frames (the diary pages); thumbnails and portraits stay still.
  bool animate = false;
};

// What one drawing produced, for callers that place or inspect the layers.
struct SavedOutfitDrawing {
  std::vector<platform::Node*> layers;  // In drawing order; one per drawn item.
  std::vector<int> layerIds;            // The item ID of each of `layers`.
  std::vector<int> missingIds;          // IDs without a clothing record, skipped (logged).
};

// The colours a saved outfit is drawn with: the hair tint and the small-hand line tint. Empty
// means no tint (white).
struct OutfitTints {
  std::optional<platform::Color> hair;
  std::optional<platform::Color> bodyLine;

  // From the saved HairColor text and the BodyColor row (bad values logged, no tint).
  static OutfitTints Of(const LocalRoleData& record);
};

class SavedOutfitView {
 public:
  // Appends the layers of `record` under `parent` (after any children it already has).
  static SavedOutfitDrawing Draw(const LocalRoleData& record, platform::Node& parent,
                                 const SavedOutfitOptions& options = {});
  // One layer of item `id` as the last child of `parent`, with its overlay and tints; null (and
  // a logged line) when the clothing table has no record for `id`.
  static platform::Node* AddLayer(int id, platform::Node& parent, const OutfitTints& tints,
                                  const SavedOutfitOptions& options = {});
};

}  // namespace atelier

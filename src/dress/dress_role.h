// The character on the dress panel: a paper doll of layer images stacked back to front by the
// items' layer index, with hair highlights and the small-hand line as overlays, hair and skin
// tints, and the save file of the outfit (writing it, loading it back, checking it may be
// scored). Worn-item changes reach it through CreateItem / RemoveItem.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/save_records.h"
#include "data/table_records.h"
#include "dress/dress_layer_sink.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/time/routine.h"

namespace platform {
class Image;
class LayoutTemplate;
}  // namespace platform

namespace atelier {

class RoleItem;

class DressRole : public platform::Component, public IDressLayerSink {
 public:
  // The live dress-panel character (the most recently created one), or null.
  static inline DressRole* instance = nullptr;

  // The layer image template "Prefabs/Role/RoleItem", loaded when the component wakes.
  std::shared_ptr<const platform::LayoutTemplate> layerTemplate;
  // Layer index in decimal -> its container under the character node.
  std::map<std::string, platform::NodeWeak> layerContainers;

  // Body colour: a row of the colour table; setting it retints the small-hand line.
  int BodyColorID() const { return bodyColorId_; }
  void SetBodyColorID(int rowId);
  // Hair colour: six hexadecimal digits without "#", or empty for no tint; setting it retints
  // the front and back hair images (not their highlights).
  const std::string& HairColorID() const { return hairColorId_; }
  void SetHairColorID(std::string value);

  // The images of the most recent front hair, back hair and small-hand line (null once gone).
  platform::Image* frontHairImage() const;
  platform::Image* backHairImage() const;
  platform::Image* handLineImage() const;

  // Runs when the player taps the character (the dress panel steps its menus back).
  std::function<void()> onTapped;

  // Puts the layer of item `id` on the character. An ID without a clothing record is logged and
  // changes nothing.
  void CreateItem(int id) override;
  // Takes item `id`'s layer image off at the end of the frame; an ID without a layer does nothing.
  void RemoveItem(int id) override;

  // The item IDs of every layer image, in drawing order (back to front).
  std::vector<int> LayerItemIDs() const;

  // Writes the outfit to the save file of the current dress mode. False when the file could not
  // be written (logged); the previous save then stays as it was.
  bool SaveRole();
  // The loading routine of a saved outfit (the caller runs it and may wait for it). IDs the
  // clothing table or the dress panel no longer has are skipped and logged.
  platform::Routine CreateBuyLocalData(int saveID);
  // The player has a saved character `saveID` in the BodyDir family (whatever the dress mode).
  static bool IsExistData(int saveID);
  // False for the bare default character; otherwise stores the worn IDs in
  // CommonData::localRoleDataItems for the evaluation and returns true.
  bool IsCanEvaluate();
  // Puts on the items of suit book entry `id`.
  void CreateByBook(int id);

  // The outfit as it would be saved (IDs, colours, nickname) under `saveNameId`.
  LocalRoleData Snapshot(int saveNameId) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Node* ContainerFor(short layer);
  RoleItem* NewLayerImage(platform::Node& container);
  void AddHairLight(RoleItem& layer);
  void AddHandLine(RoleItem& layer);
  void ApplyHairTint();
  void ApplyBodyTint();

  int bodyColorId_ = 1;
  std::string hairColorId_;
  platform::NodeWeak frontHair_, backHair_, handLine_;
};

}  // namespace atelier

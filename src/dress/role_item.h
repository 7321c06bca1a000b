// One layer image of a character: the picture of the item worn in that layer, and, for animated
// items, the frames played one after another. The dress-panel character and the animated
// saved-outfit renderer put it on every layer image they build.
#pragma once

#include <string>
#include <vector>

#include "data/table_records.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/time/routine.h"

namespace platform {
class Image;
}

namespace atelier {

// A layer picture from the loaded item bundles; null when it is missing or no loader is set up.
platform::SpritePtr LayerSprite(const std::string& name);

class RoleItem : public platform::Component {
 public:
  // How long each animation frame stays on screen (game time).
  static constexpr float kFrameSeconds = 0.1f;

  // The record of the item shown; set through SetRecord.
  DressJsonObject m_table;
  // The layer's image widget (the node's image, found when the component wakes).
  platform::Image* layerImage = nullptr;
  // The animation frame sprite names of m_table; empty for still items.
  std::vector<std::string> frameNames;

  // The frame sprite names for an item: Restar gives ID, ID_1 .. ID_(n-1); Yoyo goes there and
  // back (ID, ID_1 .. ID_(n-1), ID_(n-2) .. ID_1, ID). Fewer than two frames, or a still item,
  // give no names: the item is drawn with its one picture.
  static std::vector<std::string> BuildFrameNames(int id, AnimType type, int frameCount);

  // Shows `record`'s item in this layer: its sprite (a missing one leaves the picture as it was),
  // and its frames from now on (a running animation of the previous item stops).
  void SetRecord(const DressJsonObject& record);
  // Shows `sprite` at its native size; null leaves the image as it was.
  void SetSprite(const platform::SpritePtr& sprite);

  // The frame animation runs (under the routine name "PlayFrameAnim").
  bool isAnimating() const;

  // Whether this layer image removes its ID from DressData::RoleItemDict when it goes away (the
  // dress-panel character's layers do; renderers of saved outfits leave the registry alone).
  bool registeredInDressData = false;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void RestartAnimation();
  platform::Routine PlayFrameAnim();
  const platform::SpritePtr& FrameSprite(std::size_t index);

  platform::RoutineHandle frameRoutine_;
  // Frame sprites looked up once per record (null: missing, the previous frame stays).
  std::vector<platform::SpritePtr> frameSprites_;
  std::vector<bool> frameLooked_;
};

}  // namespace atelier

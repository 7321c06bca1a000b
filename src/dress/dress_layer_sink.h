// The character that worn-item changes are drawn on. The dress-panel character registers itself
// here when it wakes and unregisters when it goes away; while nobody is registered, cells still
// change their worn look but no layer is drawn.
#pragma once

namespace atelier {

class IDressLayerSink {
 public:
  virtual ~IDressLayerSink() = default;
  // Puts the layer of item `id` on the character.
  virtual void CreateItem(int id) = 0;
  // Takes the layer of item `id` off at the end of the current frame.
  virtual void RemoveItem(int id) = 0;
};

struct DressLayers {
  static inline IDressLayerSink* sink = nullptr;
};

}  // namespace atelier

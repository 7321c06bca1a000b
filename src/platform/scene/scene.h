// The one scene: a root node whose rect is the whole screen, the end-of-frame destruction queue,
// the redraw flag and the per-frame component pass. The app loop drives it; game code reaches
// nodes through Find() and the nodes it creates.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/scene/node.h"

namespace platform {

class Scene {
 public:
  static Scene& Get();

  // The scene root. Its children are the scene objects ("GameLanuch", "CanvasRoot", ...).
  Node* root();
  // Node by path from the root ("CanvasRoot/Canvas/StartPanel"); null if missing.
  Node* Find(std::string_view path);

  // Screen size in pixels and dots per inch; the root's rect follows it and canvas scalers
  // recompute their scale.
  void SetScreen(int width, int height, float dpi);
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  float dpi() const { return dpi_; }

  // Anything visible changed since the last drawn frame.
  void MarkDirty() { dirty_ = true; }
  bool dirty() const { return dirty_; }
  void ClearDirty() { dirty_ = false; }

  // Frame steps, called by the app loop in this order (see app/engine.h).
  void UpdateComponents(float deltaTime);
  void UpdateLayout();  // Canvas scalers, layout groups, fitters: rects are final after this.
  void FlushDestroyed();  // End-of-frame destruction.
  void BuildDrawList(DrawList& list);

  // Called by Node::Destroy().
  void QueueDestroy(NodePtr node);
  // Called for every node being destroyed (routines, timed calls and tweens of it are stopped).
  void AddDestroyListener(std::function<void(std::uint64_t nodeId)> listener);

  // Destroys everything and starts over with an empty root (tests, scene reloads).
  void Reset();

 private:
  Scene();
  NodePtr root_;
  std::vector<NodePtr> destroyQueue_;
  std::vector<std::function<void(std::uint64_t)>> destroyListeners_;
  int screenWidth_ = 1280;
  int screenHeight_ = 720;
  float dpi_ = 96;
  bool dirty_ = true;
};

}  // namespace platform

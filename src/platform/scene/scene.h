// The one scene: a root node whose rect is the whole screen, the end-of-frame destruction queue,
// the redraw flag and the per-frame component pass. The app loop drives it; game code reaches
// nodes through Find() and the nodes it creates.
#pragma once

#include <functional>
#include <string_view>
#include <utility>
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

  // Screen size in pixels and dots per inch; the root's rect follows it and the screen fitters
  // (canvas scalers) recompute their scale.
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
  void UpdateLayout();    // Screen fitters, layout groups, size fitters: rects are final after this.
  void FlushDestroyed();  // End-of-frame destruction.
  void BuildDrawList(DrawList& list);

  // Asks for the node's components' OnLayout in the next UpdateLayout (duplicates are merged).
  void RequestLayout(Node* node);

  // Called by Node::Destroy() and Node::RemoveComponent().
  void QueueDestroy(NodePtr node);
  void QueueRemoveComponent(Node* node, Component* component);
  // Called for every node being destroyed (routines, timed calls and tweens of it are stopped).
  // Returns a handle for RemoveDestroyListener.
  std::size_t AddDestroyListener(std::function<void(std::uint64_t nodeId)> listener);
  void RemoveDestroyListener(std::size_t handle);
  // Runs the listeners for one node id (used by Node when its subtree goes away).
  void NotifyDestroyed(std::uint64_t nodeId);

  // True while UpdateComponents walks the components.
  bool updatingComponents() const { return updatingComponents_; }
  // While components' callbacks run (the update pass, event delivery), DestroyImmediate only
  // detaches and frees at the end of the frame, so no component is freed under its own call.
  class CallbackScope {
   public:
    CallbackScope() { ++Scene::Get().callbackDepth_; }
    ~CallbackScope() { --Scene::Get().callbackDepth_; }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;
  };
  bool inCallbacks() const { return callbackDepth_ > 0 || updatingComponents_; }
  // A component is being freed: drop it from the update list and the running update pass.
  void ForgetComponent(Component* component);
  // Components whose Update() runs each frame (see Component::wantsUpdate).
  void AddUpdatable(Component* component);
  void RemoveUpdatable(Component* component);
  std::size_t updatableCount() const { return updatables_.size(); }

  // Components whose FitToScreen() runs before every layout pass and on a screen change, in the
  // order registered (a component registers while enabled).
  void AddScreenFitter(Component* component);
  void RemoveScreenFitter(Component* component);
  void FitToScreen();

  // Destroys everything and starts over with an empty root (tests, scene reloads). Destroy
  // listeners stay registered.
  void Reset();

 private:
  Scene();
  void ApplyScreenToRoot(bool notify);
  NodePtr root_;
  std::vector<NodePtr> destroyQueue_;
  std::vector<NodePtr> flushing_;
  struct PendingRemoval {
    NodeWeak node;
    Component* component;
  };
  std::vector<PendingRemoval> componentRemovals_;
  std::vector<NodeWeak> layoutRequests_;
  std::vector<std::pair<int, Node*>> layoutOrder_;
  std::vector<Component*> updatables_;
  std::vector<Component*> updateList_;
  std::vector<Component*> screenFitters_;
  struct DestroyListener {
    std::size_t handle;
    std::function<void(std::uint64_t)> fn;
  };
  std::vector<DestroyListener> destroyListeners_;
  std::size_t nextListenerHandle_ = 1;
  bool updatingComponents_ = false;
  int callbackDepth_ = 0;
  int screenWidth_ = 1280;
  int screenHeight_ = 720;
  float dpi_ = 96;
  bool dirty_ = true;
};

}  // namespace platform

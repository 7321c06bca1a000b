// Keeps layout groups and content size fitters up to date. Controllers register themselves and
// are marked dirty when their settings, rect or children change, which asks the scene for a
// layout pass; in it UpdateAll rebuilds each dirty subtree from its topmost controller, widths
// before heights, parents before children. Game code never has to ask for a rebuild.
#pragma once

namespace platform {

class Node;

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual Node* controlledNode() const = 0;
  // Sets sizes and positions along x, then along y.
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

class LayoutRebuilder {
 public:
  static void Register(ILayoutController* controller);
  static void Unregister(ILayoutController* controller);
  static void MarkDirty(ILayoutController* controller);

  // Something that changes layout sizes (a text, a layout element) changed on `node`: the
  // controllers on it and on its parent rebuild.
  static void MarkForRebuild(const Node* node);

  // Rebuilds every dirty or changed controller. Cheap when nothing changed.
  static void UpdateAll();
  // Rebuilds the layout below `root` at once (for code that needs final rects right away).
  static void ForceRebuild(Node* root);

  static bool isRebuilding();
};

}  // namespace platform

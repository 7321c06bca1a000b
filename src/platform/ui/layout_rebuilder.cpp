/*
 * Keeps one shared list of layout controllers and rebuilds those whose inputs changed. Marking
 * flags an entry and asks the scene for a layout pass. UpdateAll gathers flagged entries, and on
 * its first call in a frame also those whose signature differs, then passes the outermost nodes to
 * ForceRebuild. That walks the tree with marking switched off and records new signatures. The list
 * has no locking, so calls belong on one thread.
 */
#include "platform/ui/layout_rebuilder.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/ui/layout_element.h"

namespace platform {
namespace {

// The controller is not owned. The signature is the state its last rebuild left behind, compared
// during the scan.
struct Entry {
  ILayoutController* controller = nullptr;
  bool dirty = true;
  std::uint64_t signature = 0;
};

struct Registry {
  std::vector<Entry> entries;
  bool rebuilding = false;
  // The child scan catches changes nobody reported; once a frame is enough for it.
  std::uint64_t lastScanFrame = ~0ull;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

// What a controller's result depends on besides its own settings: its rect size and, for each
// child, identity, active flag and size.
std::uint64_t SignatureOf(const Node& node) {
  std::uint64_t hash = 1469598103934665603ull;
  const auto mix = [&hash](std::uint64_t value) {
    // Each step depends on the hash so far, so reordering children changes the result too.
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
  };
  const auto mixFloat = [&mix](float value) {
    // Keeps steps of 1/64, so 10.0 and 10.01 both give 640 and count as equal. The signed cast
    // comes first because converting a negative float straight to unsigned is undefined.
    mix(static_cast<std::uint64_t>(static_cast<std::int64_t>(value * 64)));
  };
  const Rect rect = node.rect();
  mixFloat(rect.width);
  mixFloat(rect.height);
  for (const auto& child : node.children()) {
    mix(child->id());
    mix(child->activeSelf() ? 1 : 2);
    const Rect childRect = child->rect();
    mixFloat(childRect.width);
    mixFloat(childRect.height);
  }
  return hash;
}

bool IsControlled(const Node& node) {
  for (const auto& entry : registry().entries) {
    if (entry.controller->controlledNode() == &node) return true;
  }
  return false;
}

void RebuildSubtree(Node& node) {
  if (!node.activeInHierarchy()) return;
  std::vector<ILayoutController*> controllers;
  for (const auto& component : node.components()) {
    auto* controller = dynamic_cast<ILayoutController*>(component.get());
    if (controller && component->enabled()) controllers.push_back(controller);
  }
  // Fitters size the node before its group places the children in it.
  std::stable_sort(controllers.begin(), controllers.end(), [](ILayoutController* a, ILayoutController* b) {
    // A controller that is not an ILayoutElement counts as a fitter. The stable sort keeps
    // component order within each kind.
    return dynamic_cast<ILayoutElement*>(a) == nullptr && dynamic_cast<ILayoutElement*>(b) != nullptr;
  });
  for (auto* controller : controllers) controller->SetLayoutHorizontal();
  // Heights wait until all controllers have set widths, since a height may depend on the final
  // width.
  for (auto* controller : controllers) controller->SetLayoutVertical();
  // Children come last because their rects were only just set by the controllers above.
  for (std::size_t i = 0; i < node.childCount(); ++i) RebuildSubtree(*node.child(i));
}

}  // namespace

// Registering twice has no effect. A new entry starts dirty but requests no layout pass; for
// groups, OnEnable does that.
void LayoutRebuilder::Register(ILayoutController* controller) {
  auto& entries = registry().entries;
  for (auto& entry : entries) {
    if (entry.controller == controller) return;
  }
  entries.push_back({controller, true, 0});
}

void LayoutRebuilder::Unregister(ILayoutController* controller) {
  auto& entries = registry().entries;
  std::erase_if(entries, [controller](const Entry& entry) { return entry.controller == controller; });
}

void LayoutRebuilder::MarkDirty(ILayoutController* controller) {
  if (registry().rebuilding) return;  // The rebuild's own changes are not new work.
  for (auto& entry : registry().entries) {
    if (entry.controller != controller) continue;
    entry.dirty = true;
    if (Node* node = controller->controlledNode()) Scene::Get().RequestLayout(node);
  }
}

// Goes one level up only; UpdateAll climbs further through controlled ancestors.
void LayoutRebuilder::MarkForRebuild(const Node* node) {
  if (!node || registry().rebuilding) return;
  for (auto& entry : registry().entries) {
    const Node* controlled = entry.controller->controlledNode();
    if (controlled && (controlled == node || controlled == node->parent())) {
      entry.dirty = true;
      Scene::Get().RequestLayout(const_cast<Node*>(controlled));
    }
  }
}

void LayoutRebuilder::UpdateAll() {
  auto& reg = registry();
  const bool scan = reg.lastScanFrame != Time::frameCount();
  reg.lastScanFrame = Time::frameCount();
  std::vector<Node*> roots;
  for (auto& entry : reg.entries) {
    if (!entry.dirty && !scan) continue;
    Node* node = entry.controller->controlledNode();
    // Skipped entries keep their dirty flag, so the work is still due once the node becomes
    // active.
    if (!node || !node->activeInHierarchy()) continue;
    if (!entry.dirty && SignatureOf(*node) == entry.signature) continue;
    // A change here can change this node's preferred size, which the controllers above use.
    Node* root = node;
    while (root->parent() && IsControlled(*root->parent())) root = root->parent();
    if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
  }
  if (roots.empty()) return;
  // Drop roots that lie inside another root's subtree.
  std::vector<Node*> outermost;
  // Climbing stops at the first parent without a controller, so a dirty group below such a gap can
  // be a root inside another root's subtree. The outer rebuild reaches it anyway.
  for (Node* root : roots) {
    bool nested = false;
    for (const Node* up = root->parent(); up && !nested; up = up->parent()) {
      nested = std::find(roots.begin(), roots.end(), up) != roots.end();
    }
    if (!nested) outermost.push_back(root);
  }
  for (Node* root : outermost) ForceRebuild(root);
}

void LayoutRebuilder::ForceRebuild(Node* root) {
  if (!root) return;
  auto& reg = registry();
  reg.rebuilding = true;
  RebuildSubtree(*root);
  reg.rebuilding = false;
  // Remember what the layout was built from, for every controller in the subtree.
  for (auto& entry : reg.entries) {
    Node* node = entry.controller->controlledNode();
    if (!node) continue;
    bool inside = false;
    for (const Node* up = node; up && !inside; up = up->parent()) inside = up == root;
    if (!inside) continue;
    entry.dirty = false;
    // Taken after the rebuild, because the signature includes the child sizes the rebuild sets; an
    // earlier one could look changed at the next scan.
    entry.signature = SignatureOf(*node);
  }
}

bool LayoutRebuilder::isRebuilding() {
  return registry().rebuilding;
}

}  // namespace platform

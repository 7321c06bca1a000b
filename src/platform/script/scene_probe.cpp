/*
 * Answers a script's questions from the state of the scene at the moment of the call.
 * WhyNotClickable looks at the node's own state first, then at the canvas groups above it, and
 * raycasts last, so the reason given is the nearest one. ActiveNodePaths walks down the tree and
 * builds each path on the way.
 */
#include "platform/script/scene_probe.h"

#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

// Climbs from the candidate, so a hit on a button's label counts as a hit on the button.
bool IsSelfOrBelow(const Node* candidate, const Node& node) {
  for (const Node* n = candidate; n; n = n->parent()) {
    if (n == &node) return true;
  }
  return false;
}

// A canvas group with interaction off, on the node or above it (up to a group that ignores its
// parents).
bool GroupsAllowInteraction(const Node& node) {
  for (const Node* n = &node; n; n = n->parent()) {
    // A disabled group neither blocks nor cuts off the groups above it; a group that ignores its
    // parents is still asked for its own flag first.
    if (auto* group = n->GetComponent<CanvasGroup>(); group && group->enabled()) {
      if (!group->interactable()) return false;
      if (group->ignoreParentGroups()) break;
    }
  }
  return true;
}

std::string Quoted(std::string_view path) {
  return "\"" + std::string(path) + "\"";
}

// The path a script would use for `node`: from the scene root, without the root's own name.
std::string ScriptPath(const Node& node) {
  std::string path = node.Path();
  const std::string rootPrefix = Scene::Get().root()->name() + "/";
  if (path.starts_with(rootPrefix)) path.erase(0, rootPrefix.size());
  return path;
}

}  // namespace

// With a screen 720 pixels high, script y 100 becomes world y 620.
Vec2 ScreenToWorld(float x, float y) {
  return {x, static_cast<float>(Scene::Get().screenHeight()) - y};
}

Vec2 NodeCentre(const Node& node) {
  return node.LocalToWorld(node.rect().center());
}

std::string WhyNotClickable(const Node& node, std::string_view path, Vec2 world) {
  if (!node.activeInHierarchy()) return "node " + Quoted(path) + " is inactive";
  if (auto* selectable = node.GetComponent<Selectable>(); selectable && !selectable->IsInteractable()) {
    return "node " + Quoted(path) + " is not interactable";
  }
  if (!GroupsAllowInteraction(node)) return "node " + Quoted(path) + " is not interactable (canvas group)";
  Node* hit = EventSystem::Get().Raycast(world);
  // Back to script coordinates: world y 620 on a screen 720 high is printed as 100.
  const std::string at = " at (" + std::to_string(int(world.x)) + ", " +
                         std::to_string(Scene::Get().screenHeight() - int(world.y)) + ")";
  if (!hit) return "nothing under node " + Quoted(path) + at + " takes pointer input";
  if (!IsSelfOrBelow(hit, node))
    return "node " + Quoted(path) + " is covered by " + Quoted(ScriptPath(*hit)) + at;
  return {};
}

std::optional<std::string> NodeText(const Node& node) {
  if (auto* text = node.GetComponent<Text>()) return text->text();
  return std::nullopt;
}

namespace {

void CollectActivePaths(const Node& node, const std::string& path, std::vector<std::string>& out) {
  if (!node.activeSelf()) return;
  if (!path.empty()) out.push_back(path);
  for (const NodePtr& child : node.children()) {
    // A destroyed node can stay among the children until the end-of-frame flush.
    if (child->isDestroyPending()) continue;
    CollectActivePaths(*child, path.empty() ? child->name() : path + "/" + child->name(), out);
  }
}

}  // namespace

std::vector<std::string> ActiveNodePaths(const Node& node, const std::string& path) {
  std::vector<std::string> out;
  // Ancestors are checked once here; below this node activeSelf is enough, because the walk stops
  // at an inactive node.
  if (node.activeInHierarchy()) CollectActivePaths(node, path, out);
  return out;
}

}  // namespace platform

// LayoutTemplate to nodes: the tree first, then components from the deepest nodes up, then the
// actions factories deferred until everything exists.
#include <exception>

#include "platform/layout/layout.h"
#include "platform/log.h"

namespace platform {
namespace {

NodePtr BuildNodes(const LayoutTemplate::NodeSpec& spec) {
  NodePtr node = Node::Create(spec.name);
  if (spec.anchorMin || spec.anchorMax) {
    node->SetAnchors(spec.anchorMin.value_or(node->anchorMin()), spec.anchorMax.value_or(node->anchorMax()));
  }
  if (spec.pivot) node->SetPivot(*spec.pivot);
  if (spec.size) node->SetSizeDelta(*spec.size);
  if (spec.pos) node->SetAnchoredPosition(*spec.pos);
  if (spec.scale) node->SetLocalScale(*spec.scale);
  if (spec.rotation) node->SetLocalRotation(*spec.rotation);
  node->SetActive(spec.active);
  for (const auto& child : spec.children) node->AddChild(BuildNodes(child));
  return node;
}

void AddComponents(const LayoutTemplate::NodeSpec& spec, Node& node,
                   std::vector<std::function<void()>>& deferred) {
  for (std::size_t i = 0; i < spec.children.size() && i < node.childCount(); ++i) {
    AddComponents(spec.children[i], *node.child(i), deferred);
  }
  for (const auto& c : spec.components) {
    const std::string& file = c.file ? *c.file : std::string();
    const LayoutComponentFactory* factory = LayoutRegistry::Find(c.type);
    if (!factory) {
      Log("layout: " + file + ": " + c.path + ": unknown component type \"" + c.type + "\"");
      continue;
    }
    const LayoutContext context(file, c.path, &deferred);
    const std::size_t before = node.components().size();
    try {
      if (!(*factory)(node, c.spec, context)) continue;
    } catch (const std::exception& e) {
      // A factory reading a member with the wrong type must not take the screen down.
      context.Error("", std::string("cannot build the component: ") + e.what());
      continue;
    }
    bool enabled = true;
    if (context.ReadBool(c.spec, "enabled", enabled) && !enabled) {
      for (std::size_t k = before; k < node.components().size(); ++k) node.components()[k]->SetEnabled(false);
    }
  }
}

}  // namespace

NodePtr Instantiate(const LayoutTemplate& layout) {
  NodePtr root = BuildNodes(layout.root());
  std::vector<std::function<void()>> deferred;
  AddComponents(layout.root(), *root, deferred);
  // Deferred actions may defer more; run until none is left.
  for (std::size_t i = 0; i < deferred.size(); ++i) {
    auto action = std::move(deferred[i]);
    try {
      action();
    } catch (const std::exception& e) {
      Log("layout: " + layout.file() + ": " + e.what());
    }
  }
  return root;
}

NodePtr InstantiateLayout(const std::string& resourcePath) {
  std::shared_ptr<const LayoutTemplate> layout = LoadLayout(resourcePath);
  return layout ? Instantiate(*layout) : nullptr;
}

}  // namespace platform

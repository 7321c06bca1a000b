// LayoutTemplate to nodes: the tree first, then components from the deepest nodes up, then the
// actions factories deferred until everything exists.
#include <exception>

#include "platform/layout/layout.h"
#include "platform/log.h"

namespace platform {
namespace {

NodePtr BuildNodes(const LayoutTemplate::NodeSpec& desc) {
  NodePtr node = Node::Create(desc.name);
  if (desc.anchorMin || desc.anchorMax) {
    node->SetAnchors(desc.anchorMin.value_or(node->anchorMin()), desc.anchorMax.value_or(node->anchorMax()));
  }
  if (desc.pivot) node->SetPivot(*desc.pivot);
  if (desc.size) node->SetSizeDelta(*desc.size);
  if (desc.pos) node->SetAnchoredPosition(*desc.pos);
  if (desc.scale) node->SetLocalScale(*desc.scale);
  if (desc.rotation) node->SetLocalRotation(*desc.rotation);
  node->SetActive(desc.active);
  for (const auto& child : desc.children) node->AddChild(BuildNodes(child));
  return node;
}

void AddComponents(const LayoutTemplate::NodeSpec& desc, Node& node,
                   std::vector<std::function<void()>>& deferred) {
  for (std::size_t i = 0; i < desc.children.size() && i < node.childCount(); ++i) {
    AddComponents(desc.children[i], *node.child(i), deferred);
  }
  for (const auto& c : desc.components) {
    const std::string& file = c.file ? *c.file : std::string();
    const LayoutComponentFactory* factory = LayoutRegistry::Find(c.type);
    if (!factory) {
      Log("layout: " + file + ": " + c.path + ": unknown component type \"" + c.type + "\"");
      continue;
    }
    const LayoutContext context(file, c.path, &deferred);
    const std::size_t before = node.components().size();
    try {
      if (!(*factory)(node, c.desc, context)) continue;
    } catch (const std::exception& e) {
      // A factory reading a member with the wrong type must not take the screen down.
      context.Error("", std::string("cannot build the component: ") + e.what());
      continue;
    }
    bool enabled = true;
    if (context.ReadBool(c.desc, "enabled", enabled) && !enabled) {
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

// LayoutTemplate to nodes: the tree first, then components from the deepest nodes up, then the
// actions factories deferred until everything exists. The components' members are read once per
// template into its prepared form; reading them from the JSON each time gives the same nodes.
#include <exception>

#include "platform/layout/layout.h"
#include "platform/log.h"

namespace platform {

struct LayoutTemplate::PreparedNode {
  struct Component {
    const ComponentEntry* entry = nullptr;
    LayoutComponentApplier apply;  // Null: the component is left out (already logged).
    bool disabled = false;         // "enabled": false
  };
  std::vector<Component> components;
  std::vector<PreparedNode> children;
};

namespace {

using PreparedNode = LayoutTemplate::PreparedNode;
using Deferred = std::vector<std::function<void()>>;

NodePtr BuildNodes(const LayoutTemplate::NodeEntry& desc) {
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

const std::string& FileOf(const LayoutTemplate::ComponentEntry& entry) {
  static const std::string kNone;
  return entry.file ? *entry.file : kNone;
}

// Reads one component's members; the context's deferred list is only used by appliers.
PreparedNode::Component PrepareComponent(const LayoutTemplate::ComponentEntry& entry) {
  PreparedNode::Component prepared;
  prepared.entry = &entry;
  const LayoutComponentPreparer* preparer = LayoutRegistry::Find(entry.type);
  if (!preparer) {
    Log("layout: " + FileOf(entry) + ": " + entry.path + ": unknown component type \"" + entry.type + "\"");
    return prepared;
  }
  const LayoutContext context(FileOf(entry), entry.path, nullptr);
  try {
    prepared.apply = (*preparer)(entry.desc, context);
  } catch (const std::exception& e) {
    // A factory reading a member with the wrong type must not take the screen down.
    context.Error("", std::string("cannot build the component: ") + e.what());
    prepared.apply = nullptr;
  }
  bool enabled = true;
  if (prepared.apply && context.ReadBool(entry.desc, "enabled", enabled)) prepared.disabled = !enabled;
  return prepared;
}

void ApplyComponent(const PreparedNode::Component& prepared, Node& node, Deferred& deferred) {
  if (!prepared.apply) return;
  const LayoutContext context(FileOf(*prepared.entry), prepared.entry->path, &deferred);
  const std::size_t before = node.components().size();
  try {
    if (!prepared.apply(node, context)) return;
  } catch (const std::exception& e) {
    context.Error("", std::string("cannot build the component: ") + e.what());
    return;
  }
  if (prepared.disabled) {
    for (std::size_t k = before; k < node.components().size(); ++k) node.components()[k]->SetEnabled(false);
  }
}

PreparedNode PrepareNode(const LayoutTemplate::NodeEntry& desc) {
  PreparedNode prepared;
  prepared.children.reserve(desc.children.size());
  for (const auto& child : desc.children) prepared.children.push_back(PrepareNode(child));
  prepared.components.reserve(desc.components.size());
  for (const auto& c : desc.components) prepared.components.push_back(PrepareComponent(c));
  return prepared;
}

void AddPreparedComponents(const PreparedNode& prepared, Node& node, Deferred& deferred) {
  for (std::size_t i = 0; i < prepared.children.size() && i < node.childCount(); ++i) {
    AddPreparedComponents(prepared.children[i], *node.child(i), deferred);
  }
  for (const auto& c : prepared.components) ApplyComponent(c, node, deferred);
}

void AddComponentsFromJson(const LayoutTemplate::NodeEntry& desc, Node& node, Deferred& deferred) {
  for (std::size_t i = 0; i < desc.children.size() && i < node.childCount(); ++i) {
    AddComponentsFromJson(desc.children[i], *node.child(i), deferred);
  }
  for (const auto& c : desc.components) ApplyComponent(PrepareComponent(c), node, deferred);
}

}  // namespace

const LayoutTemplate::PreparedNode& LayoutTemplate::Prepared() const {
  const std::uint64_t generation = LayoutRegistry::Generation();
  if (!prepared_ || preparedForRegistry_ != generation) {
    prepared_ = std::make_shared<const PreparedNode>(PrepareNode(root_));
    preparedForRegistry_ = generation;
  }
  return *prepared_;
}

NodePtr Instantiate(const LayoutTemplate& layout, LayoutReading reading) {
  // Prepared first, so that what the reading reports comes before what the building does, as it
  // does when each component is read as it is added.
  const PreparedNode* prepared = reading == LayoutReading::Prepared ? &layout.Prepared() : nullptr;
  NodePtr root = BuildNodes(layout.root());
  Deferred deferred;
  if (prepared) {
    AddPreparedComponents(*prepared, *root, deferred);
  } else {
    AddComponentsFromJson(layout.root(), *root, deferred);
  }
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

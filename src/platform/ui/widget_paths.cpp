/*
 * Walks slash-separated paths from a node and remembers the result in NodeRef as a weak pointer,
 * so that a reference does not keep its node alive.
 */
#include "platform/ui/widget_paths.h"

#include "platform/scene/node.h"

namespace platform {

Node* ResolveRelativePath(Node* from, std::string_view path) {
  Node* node = from;
  while (node && !path.empty()) {
    // For "../Tabs/A" the first part moves to the parent; the rest, "Tabs/A", has no ".." and goes
    // to Find whole.
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      node = node->parent();
      continue;
    }
    // The rest contains no ".." any more: let the node resolve it in one go.
    if (path.find("..") == std::string_view::npos) {
      std::string rest(part);
      if (!path.empty()) rest.append("/").append(path);
      return node->Find(rest);
    }
    node = node->Find(part);
  }
  return node;
}

void NodeRef::SetPath(std::string path) {
  path_ = std::move(path);
  set_ = true;
  resolved_ = false;
  node_.reset();
}

void NodeRef::SetNode(Node* node) {
  path_.clear();
  set_ = node != nullptr;
  resolved_ = true;
  node_ = node ? node->weak_from_this() : std::weak_ptr<Node>{};
}

Node* NodeRef::Get(Node* owner) {
  if (!set_) return nullptr;
  if (!resolved_ && owner) {
    Node* found = ResolveRelativePath(owner, path_);
    // A failed lookup leaves resolved_ false, so the next Get tries again; a found node is
    // remembered until SetPath or SetNode replaces it.
    if (found) {
      node_ = found->weak_from_this();
      resolved_ = true;
    }
  }
  const auto node = node_.lock();
  return node && !node->isDestroyed() ? node.get() : nullptr;
}

}  // namespace platform

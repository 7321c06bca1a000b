// Node references in widget settings are paths relative to the widget's node, as layout files
// write them: "Fill Area/Fill" (below), ".." (the parent), "../Group" (a sibling), "" or "."
// (the node itself).
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Node;

Node* ResolveRelativePath(Node* from, std::string_view path);

// A path resolved on first use, so that it may name nodes created after the widget (layouts
// attach components before building the children).
class NodeRef {
 public:
  NodeRef() = default;
  explicit NodeRef(std::string path) : path_(std::move(path)), set_(true) {}

  void SetPath(std::string path);
  void SetNode(Node* node);
  const std::string& path() const { return path_; }
  bool isSet() const { return set_; }

  // The node, resolving the path from `owner` the first time (null if it names nothing).
  Node* Get(Node* owner);

 private:
  std::string path_;
  bool set_ = false;
  bool resolved_ = false;
  std::weak_ptr<Node> node_;
};

}  // namespace platform

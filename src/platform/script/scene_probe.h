// What the script runner asks the scene: nodes by path, whether a pointer at a node's centre
// would reach it, and what a node's text shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/geometry.h"

namespace platform {

class Node;

// Script coordinates (pixels, origin top-left, y down) to world (origin bottom-left, y up).
Vec2 ScreenToWorld(float x, float y);

// The centre of the node's rect in world space.
Vec2 NodeCentre(const Node& node);

// Empty if a press at `world` would reach `node` (or one of its children) and the node takes
// input; otherwise why not, naming the node by `path`.
std::string WhyNotClickable(const Node& node, std::string_view path, Vec2 world);

// The text of the node's Text component; nullopt if it has none.
std::optional<std::string> NodeText(const Node& node);

// The path of `node` and of every active node below it, depth first in sibling order, as `click`
// and the other commands take them ("CanvasRoot/Canvas/StartPanel/BG/Start"); `path` is the
// node's own ("" for the scene root, which is not listed). Inactive nodes and what lies below
// them are left out: closed panels the controller keeps cached would bury the open ones.
std::vector<std::string> ActiveNodePaths(const Node& node, const std::string& path);

}  // namespace platform

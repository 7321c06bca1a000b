// What the script runner asks the scene: nodes by path, whether a pointer at a node's centre
// would reach it, and what a node's text shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

}  // namespace platform

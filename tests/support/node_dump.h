// A node tree as text, for comparing two trees that should be the same: every node's name,
// active flag and rect, and every component's type and enabled flag, with the state of the
// widgets the layouts use (sprites by name and size, colours, texts, groups, masks, selectables).
#pragma once

#include <string>

#include "platform/scene/node.h"

namespace testsupport {

std::string DumpNodeTree(const platform::Node& root);

}  // namespace testsupport

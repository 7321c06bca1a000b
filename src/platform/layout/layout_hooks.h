// Internals shared by the layout loader's source files.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/math/geometry.h"
#include "platform/render/texture.h"

namespace platform {

const std::function<SpritePtr(std::string_view)>& LayoutSpriteResolver();
const std::function<std::string(int)>& LayoutTextResolver();

// "children[2]" + "components" -> "children[2].components"; "a" + "[1]" -> "a[1]".
std::string JoinLayoutPath(std::string_view path, std::string_view member);
// RRGGBB or RRGGBBAA.
bool ParseHexColor(std::string_view text, Color& out);

}  // namespace platform

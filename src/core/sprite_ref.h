// The sprite references of layout files: "item/<name>" is the one sprite of an item bundle,
// "<atlas>/<name>" a sprite of a shared bundle.
#pragma once

#include <string_view>

#include "core/i_loader.h"

namespace atelier {

// Null (after one log line) for a reference without "/"; null for a missing sprite.
platform::SpritePtr ResolveSpriteRef(ILoader& loader, std::string_view ref);

// Installs ResolveSpriteRef over LoaderManager's loader as the layout sprite resolver.
void InstallLayoutSpriteResolver();

}  // namespace atelier

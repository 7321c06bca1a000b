/*
 * Splits a layout's sprite reference into bundle and name and asks the loader for the sprite.
 */
#include "core/sprite_ref.h"

#include <string>

#include "core/loader_manager.h"
#include "platform/layout/layout.h"
#include "platform/log.h"

namespace atelier {

platform::SpritePtr ResolveSpriteRef(ILoader& loader, std::string_view ref) {
  const std::size_t slash = ref.find('/');
  // Both halves must have text, so "/a" and "a/" fail too. Only the first slash splits: "a/b/c"
  // asks bundle "a" for "b/c".
  if (slash == std::string_view::npos || slash == 0 || slash + 1 == ref.size()) {
    platform::Log("sprite reference \"" + std::string(ref) + "\" is not \"atlas/name\"");
    return nullptr;
  }
  const std::string atlas(ref.substr(0, slash));
  const std::string name(ref.substr(slash + 1));
  if (atlas == "item") return loader.GetABSprite(name);
  return loader.GetSpriteFromAB(atlas, name);
}

void InstallLayoutSpriteResolver() {
  platform::SetLayoutSpriteResolver([](std::string_view ref) -> platform::SpritePtr {
    // Looked up on each call, so the resolver may be installed before the loader is set.
    ILoader* loader = LoaderManager::Instance().loader.get();
    if (loader == nullptr) return nullptr;
    return ResolveSpriteRef(*loader, ref);
  });
}

}  // namespace atelier

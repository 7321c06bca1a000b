// The game's one way to its art: layout templates by resource path and sprites by name from the
// sprite bundles of the content folder. Installed in LoaderManager by the launch.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "platform/render/texture.h"
#include "platform/time/routine.h"

namespace platform {
class LayoutTemplate;
}

namespace atelier {

class ILoader {
 public:
  virtual ~ILoader() = default;

  // Run once as a routine on the launch object.
  virtual platform::Routine Init() = 0;
  // The parsed layout at `resourcePath`, loaded on first request and cached (a missing layout is
  // cached as empty and returns null). Callers instantiate it themselves.
  virtual std::shared_ptr<const platform::LayoutTemplate> LoadTemplate(const std::string& resourcePath) = 0;
  // Sprite `spriteName` of the shared bundle "thumb/" + atlasName; null if missing.
  virtual platform::SpritePtr GetSpriteFromAB(const std::string& atlasName,
                                              const std::string& spriteName) = 0;
  // The one sprite of the item bundle "item/" + spriteName; null if missing. Optional pictures (a
  // garment's light or line overlay) are looked up this way, quietly.
  virtual platform::SpritePtr GetABSprite(const std::string& spriteName) = 0;
  // GetABSprite for a picture that must exist (a garment's own): when it cannot be had, that is
  // logged, once per name, so a deleted or damaged bundle does not just make a garment vanish.
  platform::SpritePtr GetRequiredABSprite(const std::string& spriteName);
  // Drops every cached bundle and template. Sprites already handed out stay valid and visible;
  // with `unloadAllLoadedObjects` they lose their pixels as well and show nothing.
  virtual void UnloadUnUsedAtlas(bool unloadAllLoadedObjects) = 0;
  // Forgets decoded sprites that nothing outside the loader holds any more (after a panel is
  // destroyed); bundles and templates stay cached.
  virtual void ReleaseUnreferenced() = 0;

 private:
  std::set<std::string> reportedMissing_;
};

}  // namespace atelier

// Answers "does the pack have this sprite?" for the two bundle families of the game: one bundle
// per item sprite ("item/<name>") and shared thumbnail bundles ("thumb/<atlas>"). Each bundle file's
// sprite table is read once; a missing or damaged bundle simply has no sprites.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

namespace atelier {

class SpriteIndex {
 public:
  explicit SpriteIndex(std::string dir) : dir_(std::move(dir)) {}

  // The bundle "item/<name>" exists and holds a sprite of that name.
  bool HasItemSprite(const std::string& name);
  // The bundle "thumb/<atlas>" exists and holds the sprite.
  bool HasThumbSprite(const std::string& atlas, const std::string& name);
  bool HasThumbBundle(const std::string& atlas);
  // Relative file of a bundle ("thumb/common" -> "thumb/common.bytes"), lower-cased as the game opens it.
  static std::string BundleFile(const std::string& bundleName);

 private:
  const std::optional<std::set<std::string>>& Bundle(const std::string& bundleName);

  std::string dir_;
  std::map<std::string, std::optional<std::set<std::string>>> bundles_;
};

}  // namespace atelier

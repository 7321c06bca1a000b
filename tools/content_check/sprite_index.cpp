#include "sprite_index.h"

#include <cctype>

#include "platform/bundle/sprite_bundle.h"
#include "platform/fs/file_io.h"

namespace atelier {

std::string SpriteIndex::BundleFile(const std::string& bundleName) {
  std::string file = bundleName;
  for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return file + ".bytes";
}

const std::optional<std::set<std::string>>& SpriteIndex::Bundle(const std::string& bundleName) {
  const auto found = bundles_.find(bundleName);
  if (found != bundles_.end()) return found->second;
  std::optional<std::set<std::string>> names;
  const std::string path = dir_ + "/" + BundleFile(bundleName);
  // A missing file is an ordinary "no sprite"; only an existing file is opened (and then a
  // damaged one is reported by the reader's own log line).
  if (platform::FileExists(path)) {
    if (const auto bundle = platform::ReadSpriteBundle(path)) {
      names.emplace();
      for (const auto& sprite : bundle->sprites) names->insert(sprite.name);
    }
  }
  return bundles_.emplace(bundleName, std::move(names)).first->second;
}

bool SpriteIndex::HasItemSprite(const std::string& name) {
  const auto& names = Bundle("item/" + name);
  return names && names->count(name) != 0;
}

bool SpriteIndex::HasThumbSprite(const std::string& atlas, const std::string& name) {
  const auto& names = Bundle("thumb/" + atlas);
  return names && names->count(name) != 0;
}

bool SpriteIndex::HasThumbBundle(const std::string& atlas) {
  return Bundle("thumb/" + atlas).has_value();
}

}  // namespace atelier

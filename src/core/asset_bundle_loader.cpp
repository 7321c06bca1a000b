#include "core/asset_bundle_loader.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/bundle/sprite_bundle.h"
#include "platform/fs/file_io.h"
#include "platform/fs/paths.h"
#include "platform/layout/layout.h"
#include "platform/log.h"

namespace atelier {

struct AssetBundleLoader::LoadedBundle {
  platform::SpriteBundle bundle;
  // Sprites decoded so far, by sprite name.
  std::map<std::string, platform::SpritePtr> sprites;
};

namespace {

std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The bundle stores its pivot within the trimmed pixels from the top-left; sprites carry it
// normalised over the full canvas from the bottom-left.
platform::SpritePtr MakeBundleSprite(const platform::SpriteEntry& entry, platform::RgbaImage image,
                                     const std::string& debugName) {
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->name = entry.name;
  sprite->texture =
      platform::Texture::FromRgba(image.width, image.height, std::move(image.pixels), debugName);
  sprite->textureRect = {0, 0, static_cast<float>(entry.width), static_cast<float>(entry.height)};
  const float canvasWidth = static_cast<float>(entry.canvas_width > 0 ? entry.canvas_width : entry.width);
  const float canvasHeight = static_cast<float>(entry.canvas_height > 0 ? entry.canvas_height : entry.height);
  const float pivotX = static_cast<float>(entry.offset_x) + entry.pivot_x * static_cast<float>(entry.width);
  const float pivotYFromTop =
      static_cast<float>(entry.offset_y) + entry.pivot_y * static_cast<float>(entry.height);
  sprite->pivot = {canvasWidth > 0 ? pivotX / canvasWidth : 0.5f,
                   canvasHeight > 0 ? 1.0f - pivotYFromTop / canvasHeight : 0.5f};
  sprite->trimOffset = {static_cast<float>(entry.offset_x), static_cast<float>(entry.offset_y)};
  sprite->fullSize = {canvasWidth, canvasHeight};
  return sprite;
}

// Where the decoded pixels of a sprite are kept. The payload's place and size are part of it, so
// a bundle file written anew during the run does not hand out the old picture.
std::string KeptSpriteKey(const platform::SpriteBundle& bundle, const platform::SpriteEntry& entry) {
  return bundle.path + ":" + entry.name + "@" + std::to_string(entry.payload_offset) + "+" +
         std::to_string(entry.payload_size);
}

}  // namespace

AssetBundleLoader::AssetBundleLoader(std::size_t decodedByteBound) : decoded_(decodedByteBound) {}
AssetBundleLoader::~AssetBundleLoader() = default;

platform::Routine AssetBundleLoader::Init() {
  co_await platform::WaitNextFrame{};
}

std::string AssetBundleLoader::BundleFile(const std::string& bundleName) {
  return platform::Paths::ContentDir() + "/" + LowerCase(bundleName) + ".bytes";
}

std::shared_ptr<const platform::LayoutTemplate> AssetBundleLoader::LoadTemplate(
    const std::string& resourcePath) {
  if (auto found = templateCache_.find(resourcePath); found != templateCache_.end()) return found->second;
  // The layout loader logs what is wrong with a missing or malformed file.
  auto loaded = platform::LoadLayout(resourcePath, nullptr);
  templateCache_.emplace(resourcePath, loaded);
  return loaded;
}

AssetBundleLoader::LoadedBundle* AssetBundleLoader::OpenBundle(const std::string& bundleName) {
  const std::string key = LowerCase(bundleName);
  if (auto found = bundleCache_.find(key); found != bundleCache_.end()) return found->second.get();
  if (damagedBundles_.count(key) != 0) return nullptr;
  const std::string file = BundleFile(bundleName);
  if (!platform::FileExists(file)) return nullptr;
  // The reader logs what is wrong with a damaged file in one line naming it.
  std::optional<platform::SpriteBundle> read = platform::ReadSpriteBundle(file);
  if (!read) {
    damagedBundles_.insert(key);
    return nullptr;
  }
  auto loaded = std::make_unique<LoadedBundle>();
  loaded->bundle = std::move(*read);
  LoadedBundle* raw = loaded.get();
  bundleCache_.emplace(key, std::move(loaded));
  return raw;
}

platform::SpritePtr AssetBundleLoader::SpriteOf(LoadedBundle& bundle, const std::string& spriteName) {
  if (auto found = bundle.sprites.find(spriteName); found != bundle.sprites.end()) return found->second;
  const platform::SpriteEntry* entry = bundle.bundle.Find(spriteName);
  if (entry == nullptr) return nullptr;
  const std::string spriteKey = bundle.bundle.path + ":" + spriteName;
  const std::string keptKey = KeptSpriteKey(bundle.bundle, *entry);
  if (platform::SpritePtr kept = decoded_.Find(keptKey)) {
    bundle.sprites.emplace(spriteName, kept);
    return kept;
  }
  if (undecodableSprites_.count(spriteKey) != 0) return nullptr;
  // The decoder logs a sprite that does not decode in one line naming it.
  std::optional<platform::RgbaImage> image = platform::DecodeSprite(bundle.bundle, *entry);
  if (!image) {
    undecodableSprites_.insert(spriteKey);
    return nullptr;
  }
  platform::SpritePtr sprite = MakeBundleSprite(*entry, std::move(*image), spriteKey);
  bundle.sprites.emplace(spriteName, sprite);
  decoded_.Put(keptKey, sprite);
  return sprite;
}

platform::SpritePtr AssetBundleLoader::GetSpriteFromAB(const std::string& atlasName,
                                                       const std::string& spriteName) {
  LoadedBundle* bundle = OpenBundle("thumb/" + atlasName);
  return bundle ? SpriteOf(*bundle, spriteName) : nullptr;
}

platform::SpritePtr AssetBundleLoader::GetABSprite(const std::string& spriteName) {
  LoadedBundle* bundle = OpenBundle("item/" + spriteName);
  return bundle ? SpriteOf(*bundle, spriteName) : nullptr;
}

void AssetBundleLoader::UnloadUnUsedAtlas(bool unloadAllLoadedObjects) {
  if (unloadAllLoadedObjects) {
    for (auto& [name, bundle] : bundleCache_) {
      for (auto& [spriteName, sprite] : bundle->sprites) sprite->texture.reset();
    }
    // Pixels emptied on screen must not be handed out again as if decoded.
    decoded_.Clear();
  }
  bundleCache_.clear();
  templateCache_.clear();
}

void AssetBundleLoader::ReleaseUnreferenced() {
  for (auto& cached : bundleCache_) {
    LoadedBundle& loaded = *cached.second;
    std::erase_if(loaded.sprites, [&](const auto& decoded) {
      const platform::SpriteEntry* entry = loaded.bundle.Find(decoded.first);
      const bool kept = entry != nullptr && decoded_.Holds(KeptSpriteKey(loaded.bundle, *entry));
      return decoded.second.use_count() <= (kept ? 2 : 1);
    });
  }
}

bool AssetBundleLoader::IsBundleCached(const std::string& bundleName) const {
  return bundleCache_.count(LowerCase(bundleName)) != 0;
}

std::size_t AssetBundleLoader::decodedSpriteCount() const {
  std::size_t count = 0;
  for (const auto& [name, bundle] : bundleCache_) count += bundle->sprites.size();
  return count;
}

}  // namespace atelier

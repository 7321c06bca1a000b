// The loader over the content folder: a bundle named N is the file
// <content>/lower-case(N).bytes; "item/<sprite>" bundles hold one sprite each, "thumb/<atlas>"
// bundles many. Bundles are cached by that lower-cased name, so every spelling of a name shares
// one bundle; sprites inside keep their case. Sprites are decoded into textures on first request
// and shared from then on.
//
// Decoded sprites also go into a cache bounded in bytes (decoded_sprite_cache.h) that outlives
// the bundle cache: after an unload or a release a new request still opens its bundle again,
// but the pixels decoded before are handed out instead of being decoded a second time.
//
// Failures are reported once: a damaged bundle (or a sprite in it that does not decode) is logged
// when first met and remembered, never read again in this run. A missing bundle is an ordinary
// answer (optional overlays are looked up this way) and is looked for again on each request;
// GetRequiredABSprite reports it.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/decoded_sprite_cache.h"
#include "core/i_loader.h"

namespace atelier {

class AssetBundleLoader : public ILoader {
 public:
  static constexpr std::size_t kDefaultDecodedByteBound = DecodedSpriteCache::kDefaultByteBound;
  explicit AssetBundleLoader(std::size_t decodedByteBound = kDefaultDecodedByteBound);
  ~AssetBundleLoader() override;

  platform::Routine Init() override;  // Waits one frame.
  std::shared_ptr<const platform::LayoutTemplate> LoadTemplate(const std::string& resourcePath) override;
  platform::SpritePtr GetSpriteFromAB(const std::string& atlasName, const std::string& spriteName) override;
  platform::SpritePtr GetABSprite(const std::string& spriteName) override;
  void UnloadUnUsedAtlas(bool unloadAllLoadedObjects) override;
  void ReleaseUnreferenced() override;

  // The file a bundle name maps to.
  static std::string BundleFile(const std::string& bundleName);
  // Whether the bundle is in the cache (under any spelling of its name).
  bool IsBundleCached(const std::string& bundleName) const;
  // Sprites of the cached bundles that are decoded (the kept pixels below them not counted).
  std::size_t decodedSpriteCount() const;
  DecodedSpriteCache& decodedSprites() { return decoded_; }

 private:
  struct LoadedBundle;
  LoadedBundle* OpenBundle(const std::string& bundleName);
  platform::SpritePtr SpriteOf(LoadedBundle& bundle, const std::string& spriteName);

  std::map<std::string, std::unique_ptr<LoadedBundle>> bundleCache_;  // by lower-cased name
  std::set<std::string> damagedBundles_;                              // lower-cased names
  std::set<std::string> undecodableSprites_;                          // "<file>:<sprite>"
  std::map<std::string, std::shared_ptr<const platform::LayoutTemplate>> templateCache_;
  DecodedSpriteCache decoded_;
};

}  // namespace atelier

// The loader over the content folder: a bundle named N is the file
// <content>/lower-case(N).bytes; "item/<sprite>" bundles hold one sprite each, "thumb/<atlas>"
// bundles many. Bundles are cached by that lower-cased name, so every spelling of a name shares
// one bundle; sprites inside keep their case. Sprites are decoded into textures on first request
// and shared from then on.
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

#include "core/i_loader.h"

namespace atelier {

class AssetBundleLoader : public ILoader {
 public:
  AssetBundleLoader();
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
  std::size_t decodedSpriteCount() const;

 private:
  struct LoadedBundle;
  LoadedBundle* OpenBundle(const std::string& bundleName);
  platform::SpritePtr SpriteOf(LoadedBundle& bundle, const std::string& spriteName);

  std::map<std::string, std::unique_ptr<LoadedBundle>> bundleCache_;  // by lower-cased name
  std::set<std::string> damagedBundles_;                              // lower-cased names
  std::set<std::string> undecodableSprites_;                          // "<file>:<sprite>"
  std::map<std::string, std::shared_ptr<const platform::LayoutTemplate>> templateCache_;
};

}  // namespace atelier

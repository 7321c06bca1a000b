// The loader over the content folder: a bundle named N is the file
// <content>/lower-case(N).bytes; "item/<sprite>" bundles hold one sprite each, "thumb/<atlas>"
// bundles many. Both caches are keyed by the name exactly as the caller wrote it. Sprites are
// decoded into textures on first request and shared from then on.
#pragma once

#include <map>
#include <memory>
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
  // Whether the bundle is in the cache under exactly this name.
  bool IsBundleCached(const std::string& bundleName) const;
  std::size_t decodedSpriteCount() const;

 private:
  struct LoadedBundle;
  LoadedBundle* OpenBundle(const std::string& bundleName);
  platform::SpritePtr SpriteOf(LoadedBundle& bundle, const std::string& spriteName);

  std::map<std::string, std::unique_ptr<LoadedBundle>> bundleCache_;
  std::map<std::string, std::shared_ptr<const platform::LayoutTemplate>> templateCache_;
};

}  // namespace atelier

// The cross-promotion module's art: its own cache of sprite bundles (the game's bundle format and
// file names, "thumb/" + name), its two layouts, and the language choice that picks its text
// table and font.
#pragma once

#include <memory>
#include <string>

#include "platform/render/texture.h"
#include "promo/singletons.h"

namespace platform {
class LayoutTemplate;
}
namespace atelier {
class AssetBundleLoader;
}

namespace matrix {

class AssetManager : public SingleTon<AssetManager> {
 public:
  AssetManager();
  ~AssetManager();

  // Sprite `sprite` of the thumbnail bundle `bundle`; null when either is missing.
  platform::SpritePtr GetSpriteFromAB(const std::string& bundle, const std::string& sprite);
  // The module font's resource, chosen with the language. The desktop build draws every text in
  // the one UI font, which carries the Latin and CJK glyphs both choices exist for.
  const std::string& GetCurrentFont();
  // The language table's resource, chosen once from the device language.
  const std::string& Language();
  // The window and strip icon layouts, loaded once (null when missing, logged).
  std::shared_ptr<const platform::LayoutTemplate> IconItem();
  std::shared_ptr<const platform::LayoutTemplate> MatrixPanel();
  // A layout by resource path, cached with the two above.
  std::shared_ptr<const platform::LayoutTemplate> Layout(const std::string& resource);
  // Forgets decoded sprites nothing uses any more (after the window closes).
  void ReleaseUnused();

 private:
  void ChooseLanguage();

  std::unique_ptr<atelier::AssetBundleLoader> bundles_;
  std::string language_;
  std::string font_;
};

}  // namespace matrix

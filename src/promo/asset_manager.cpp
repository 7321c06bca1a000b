/*
 * Passes sprite and layout requests to one AssetBundleLoader that it owns, and maps the device
 * language to a text table and a font. A non-empty language_ marks the choice as made, so later
 * calls of Language keep it.
 */
#include "promo/asset_manager.h"

#include "core/asset_bundle_loader.h"
#include "core/system_language.h"
#include "promo/const_center.h"

namespace matrix {

AssetManager::AssetManager() : bundles_(std::make_unique<atelier::AssetBundleLoader>()) {}
// Defined here because unique_ptr needs the complete AssetBundleLoader to delete it, and the
// header only declares that class.
AssetManager::~AssetManager() = default;

platform::SpritePtr AssetManager::GetSpriteFromAB(const std::string& bundle, const std::string& sprite) {
  return bundles_->GetSpriteFromAB(bundle, sprite);
}

void AssetManager::ChooseLanguage() {
  if (!language_.empty()) return;
  const std::string device = atelier::SystemLanguageName();
  if (device == "ChineseTraditional") {
    language_ = ConstCenter::Path_Language_CN_Traditional;
    font_ = ConstCenter::Path_Font_Arial;
  } else if (device == "ChineseSimplified" || device == "Chinese") {
    // A plain "Chinese" counts as simplified; languages other than Chinese get the English table.
    language_ = ConstCenter::Path_Language_CN;
    font_ = ConstCenter::Path_Font_CN_EN;
  } else {
    language_ = ConstCenter::Path_Language_EN;
    font_ = ConstCenter::Path_Font_CN_EN;
  }
}

const std::string& AssetManager::Language() {
  ChooseLanguage();
  return language_;
}

const std::string& AssetManager::GetCurrentFont() {
  // Fallback for a call made before Language(), which sets font_ along with the table.
  if (font_.empty()) font_ = ConstCenter::Path_Font_CN_EN;
  return font_;
}

std::shared_ptr<const platform::LayoutTemplate> AssetManager::IconItem() {
  return Layout(ConstCenter::Path_IconItem);
}

std::shared_ptr<const platform::LayoutTemplate> AssetManager::MatrixPanel() {
  return Layout(ConstCenter::Path_MatrixPanel);
}

std::shared_ptr<const platform::LayoutTemplate> AssetManager::Layout(const std::string& resource) {
  return bundles_->LoadTemplate(resource);
}

void AssetManager::ReleaseUnused() {
  bundles_->ReleaseUnreferenced();
}

}  // namespace matrix

/*
 * Replaces a background picture with a level's scene sprite from the shared bundle. Every failure
 * returns false before the image is touched, which is how the layout's own picture stays.
 */
#include "core/level_scene.h"

#include "core/assets_path.h"
#include "core/loader_manager.h"
#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"

namespace atelier {

bool ShowLevelScene(platform::Node& background, const std::string& spriteName, const std::string& what) {
  auto* image = background.GetComponent<platform::Image>();
  ILoader* loader = LoaderManager::Instance().loader.get();
  // A node without an Image, or no installed loader, gives false without a log line here; `what`
  // is named just for the sprite problems below.
  if (image == nullptr || loader == nullptr) return false;
  if (spriteName.empty()) {
    platform::Log(what + " names no scene; the layout's background stays");
    return false;
  }
  platform::SpritePtr sprite = loader->GetSpriteFromAB(AssetsPath::atlas_choosescene, spriteName);
  if (!sprite) {
    platform::Log(what + " scene \"" + spriteName + "\" is not in " + AssetsPath::atlas_choosescene +
                  "; the layout's background stays");
    return false;
  }
  image->SetSprite(std::move(sprite));
  return true;
}

}  // namespace atelier

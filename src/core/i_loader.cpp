/*
 * Adds failure reporting on top of the quiet GetABSprite lookup.
 */
#include "core/i_loader.h"

#include "platform/log.h"

namespace atelier {

platform::SpritePtr ILoader::GetRequiredABSprite(const std::string& spriteName) {
  platform::SpritePtr sprite = GetABSprite(spriteName);
  // The insert yields true just for a name's first failure; later ones still return null, without
  // a log line.
  if (!sprite && reportedMissing_.insert(spriteName).second) {
    platform::Log("item sprite \"" + spriteName + "\" cannot be shown: its bundle item/" + spriteName +
                  " is missing or damaged");
  }
  return sprite;
}

}  // namespace atelier

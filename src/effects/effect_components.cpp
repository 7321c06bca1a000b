/*
 * Turns the layout descriptions of the effect components into live components. The Make functions
 * add their component, fill plain settings straight away and leave whatever needs another node to
 * an AfterInstantiate callback, because the node a path leads to may not exist while the tree is
 * still being built. The two frame animations share ReadFrameAnimation, which looks up the image
 * and then runs a step of the caller's own. Bad entries are reported through the LayoutContext and
 * building goes on.
 */
#include "effects/effect_components.h"

#include <string>

#include "effects/change_all_particles_to_ui_particle.h"
#include "effects/img_animation.h"
#include "effects/rotate_effect.h"
#include "effects/sprite_animation.h"
#include "platform/layout/layout.h"
#include "platform/ui/image.h"
#include "platform/ui/widget_paths.h"

namespace atelier {

namespace {

// "frames": a list of sprite references. A missing sprite keeps its place (and is reported), so
// the timing stays as written.
void ReadFrames(const nlohmann::json& desc, const platform::LayoutContext& context,
                std::vector<platform::SpritePtr>& out) {
  if (!desc.contains("frames")) return;
  const nlohmann::json& frames = desc["frames"];
  if (!frames.is_array()) {
    context.Error("frames", "expected a list of sprite references");
    return;
  }
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const std::string member = "frames[" + std::to_string(i) + "]";
    if (!frames[i].is_string()) {
      context.Error(member, "expected a sprite reference \"atlas/name\"");
      // An entry that is not text adds nothing, so later frames move up: with a number at
      // frames[1], frames[2] lands at index 1.
      continue;
    }
    out.push_back(context.ResolveSprite(member, frames[i].get<std::string>()));
  }
}

// The image at "animImage" (relative to `owner`; the owner itself without a path), or null
// after a reported error.
platform::Image* FindAnimImage(platform::Node* owner, const std::string* imagePath,
                               const platform::LayoutContext& where) {
  platform::Node* holder = imagePath != nullptr ? platform::ResolveRelativePath(owner, *imagePath) : owner;
  // The message below can use *imagePath because holder is null only when a path was given:
  // without one it is owner, which the caller takes from a real node.
  if (holder == nullptr) {
    where.Error("animImage", "no node at \"" + *imagePath + "\"");
    return nullptr;
  }
  auto* image = holder->GetComponent<platform::Image>();
  if (image == nullptr) where.Error("animImage", "no Image on \"" + holder->name() + "\"");
  return image;
}

// What both frame animations read alike: rate, time scale, loop, frames and the image they play
// on. `afterImage` runs once the layout is built and the image has been looked up.
template <class Animation>
void ReadFrameAnimation(platform::Node& node, const nlohmann::json& desc,
                        const platform::LayoutContext& context, Animation* animation,
                        std::function<void(const platform::LayoutContext&)> afterImage) {
  context.ReadInt(desc, "framerate", animation->framerate);
  context.ReadBool(desc, "ignoreTimeScale", animation->ignoreTimeScale);
  context.ReadBool(desc, "isLoop", animation->isLoop);
  ReadFrames(desc, context, animation->frames);
  std::string imagePath;
  const bool hasImagePath = context.ReadString(desc, "animImage", imagePath);
  platform::Node* owner = &node;
  // The callback runs once the layout is built, after this function has returned, so it keeps its
  // own copies of the context and path rather than references.
  const platform::LayoutContext where = context;
  context.AfterInstantiate(
      [owner, animation, imagePath, hasImagePath, where, afterImage = std::move(afterImage)] {
        // The image goes in first: afterImage may call Play, which draws at once and would
        // otherwise fall back to the Image of the animation's own node.
        animation->animImage = FindAnimImage(owner, hasImagePath ? &imagePath : nullptr, where);
        afterImage(where);
      });
}

bool MakeImgAnimation(platform::Node& node, const nlohmann::json& desc,
                      const platform::LayoutContext& context) {
  auto* animation = node.AddComponent<ImgAnimation>();
  context.ReadInt(desc, "frameIndex", animation->frameIndex);
  // Play and Pause set the enabled state themselves, so the layout's choice waits here until the
  // image and frames are ready.
  bool enabled = true;
  context.ReadBool(desc, "enabled", enabled);
  ReadFrameAnimation(node, desc, context, animation,
                     [animation, enabled](const platform::LayoutContext& where) {
                       // Checked once the frames are read: index 5 with 2 frames is reported and
                       // becomes 0, while an empty list resets it without a report.
                       if (animation->frameIndex < 0 ||
                           animation->frameIndex >= static_cast<int>(animation->frames.size())) {
                         if (!animation->frames.empty())
                           where.Error("frameIndex", "outside the frame list, starting at 0");
                         animation->frameIndex = 0;
                       }
                       if (enabled) {
                         animation->Play();
                       } else {
                         animation->Pause();
                       }
                     });
  return true;
}

bool MakeSpriteAnimation(platform::Node& node, const nlohmann::json& desc,
                         const platform::LayoutContext& context) {
  auto* animation = node.AddComponent<SpriteAnimation>();
  context.ReadInt(desc, "CountTotalFrame", animation->CountTotalFrame);
  ReadFrameAnimation(node, desc, context, animation, [animation](const platform::LayoutContext& where) {
    // The value is reported but not changed: a forward run starts at 0 and does not use it, and
    // ShowFrame draws nothing for an index outside the frames.
    if (animation->CountTotalFrame < 0 ||
        animation->CountTotalFrame >= static_cast<int>(animation->frames.size())) {
      if (!animation->frames.empty()) where.Error("CountTotalFrame", "outside the frame list");
    }
  });
  return true;
}

bool MakeRotateEffect(platform::Node& node, const nlohmann::json& desc,
                      const platform::LayoutContext& context) {
  auto* effect = node.AddComponent<RotateEffect>();
  context.ReadFloat(desc, "speed", effect->speed);
  std::string centerPath;
  if (context.ReadString(desc, "center", centerPath)) {
    platform::Node* owner = &node;
    const platform::LayoutContext where = context;
    // The centre may be built after this node, hence the late lookup. If it fails, center stays
    // empty and the node only turns in place.
    context.AfterInstantiate([owner, effect, centerPath, where] {
      if (platform::Node* center = platform::ResolveRelativePath(owner, centerPath)) {
        effect->center = center->weak_from_this();
      } else {
        where.Error("center", "no node at \"" + centerPath + "\"");
      }
    });
  }
  return true;
}

bool MakeChangeAllParticles(platform::Node& node, const nlohmann::json& /*desc*/,
                            const platform::LayoutContext& /*context*/) {
  node.AddComponent<ChangeAllParticlesToUIParticle>();
  return true;
}

}  // namespace

void RegisterEffectComponents() {
  platform::LayoutRegistry::Register("ImgAnimation", MakeImgAnimation);
  platform::LayoutRegistry::Register("SpriteAnimation", MakeSpriteAnimation);
  platform::LayoutRegistry::Register("RotateEffect", MakeRotateEffect);
  platform::LayoutRegistry::Register("ChangeAllParticlesToUIParticle", MakeChangeAllParticles);
}

}  // namespace atelier

#include "effects/effect_components.h"

#include <string>

#include "effects/change_all_particles_to_ui_particle.h"
#include "effects/img_animation.h"
#include "effects/rotate_effect.h"
#include "platform/layout/layout.h"
#include "platform/ui/image.h"
#include "platform/ui/widget_paths.h"

namespace atelier {

namespace {

bool MakeImgAnimation(platform::Node& node, const nlohmann::json& desc,
                      const platform::LayoutContext& context) {
  auto* animation = node.AddComponent<ImgAnimation>();
  context.ReadInt(desc, "frameIndex", animation->frameIndex);
  context.ReadInt(desc, "framerate", animation->framerate);
  context.ReadBool(desc, "ignoreTimeScale", animation->ignoreTimeScale);
  context.ReadBool(desc, "isLoop", animation->isLoop);
  if (desc.contains("frames")) {
    const nlohmann::json& frames = desc["frames"];
    if (!frames.is_array()) {
      context.Error("frames", "expected a list of sprite references");
    } else {
      for (std::size_t i = 0; i < frames.size(); ++i) {
        const std::string member = "frames[" + std::to_string(i) + "]";
        if (!frames[i].is_string()) {
          context.Error(member, "expected a sprite reference \"atlas/name\"");
          continue;
        }
        // A missing sprite keeps its place (and is reported), so the timing stays as written.
        animation->frames.push_back(context.ResolveSprite(member, frames[i].get<std::string>()));
      }
    }
  }
  std::string imagePath;
  const bool hasImagePath = context.ReadString(desc, "animImage", imagePath);
  bool enabled = true;
  context.ReadBool(desc, "enabled", enabled);
  platform::Node* owner = &node;
  const platform::LayoutContext where = context;
  context.AfterInstantiate([owner, animation, imagePath, hasImagePath, enabled, where] {
    platform::Node* holder = hasImagePath ? platform::ResolveRelativePath(owner, imagePath) : owner;
    if (holder == nullptr) {
      where.Error("animImage", "no node at \"" + imagePath + "\"");
    } else if (auto* image = holder->GetComponent<platform::Image>()) {
      animation->animImage = image;
    } else {
      where.Error("animImage", "no Image on \"" + holder->name() + "\"");
    }
    if (animation->frameIndex < 0 || animation->frameIndex >= static_cast<int>(animation->frames.size())) {
      if (!animation->frames.empty()) where.Error("frameIndex", "outside the frame list, starting at 0");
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

bool MakeRotateEffect(platform::Node& node, const nlohmann::json& desc,
                      const platform::LayoutContext& context) {
  auto* effect = node.AddComponent<RotateEffect>();
  context.ReadFloat(desc, "speed", effect->speed);
  std::string centerPath;
  if (context.ReadString(desc, "center", centerPath)) {
    platform::Node* owner = &node;
    const platform::LayoutContext where = context;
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
  platform::LayoutRegistry::Register("RotateEffect", MakeRotateEffect);
  platform::LayoutRegistry::Register("ChangeAllParticlesToUIParticle", MakeChangeAllParticles);
}

}  // namespace atelier

/*
 * Shows one item's picture on an image and, for animated items, swaps it for a looping series of
 * frames. SetRecord sets the still sprite, builds the frame names and restarts the routine, which
 * runs until a new record or the component's destruction stops it. frameNames, frameSprites_ and
 * frameLooked_ share one index and must keep equal lengths. SetSprite does nothing while
 * layerImage is null, as it is before Awake finds or adds the image.
 */
#include "dress/role_item.h"

#include "core/loader_manager.h"
#include "dress/dress_data.h"
#include "platform/scene/node.h"
#include "platform/time/scheduler.h"
#include "platform/ui/image.h"

namespace atelier {
namespace {

platform::SpritePtr GarmentSprite(const std::string& name) {
  ILoader* loader = LoaderManager::Instance().loader.get();
  return loader ? loader->GetRequiredABSprite(name) : nullptr;
}

}  // namespace

platform::SpritePtr LayerSprite(const std::string& name) {
  ILoader* loader = LoaderManager::Instance().loader.get();
  return loader ? loader->GetABSprite(name) : nullptr;
}

std::vector<std::string> RoleItem::BuildFrameNames(int id, AnimType type, int frameCount) {
  std::vector<std::string> names;
  // One frame (or none, or a count the table got wrong) is a still picture: nothing to play.
  if (type == AnimType::None || frameCount < 2) return names;
  const std::string base = std::to_string(id);
  auto frame = [&](int index) { return index == 0 ? base : base + "_" + std::to_string(index); };
  for (int i = 0; i < frameCount; ++i) names.push_back(frame(i));
  if (type == AnimType::Yoyo) {
    // Starting at frameCount - 2 keeps the last frame from playing twice: ID 7 with 3 frames gives
    // 7, 7_1, 7_2, 7_1, 7. As the loop then begins again at 7, that picture stays for two frame
    // times.
    for (int i = frameCount - 2; i >= 0; --i) names.push_back(frame(i));
  }
  return names;
}

void RoleItem::Awake() {
  // The frames are timed by a scheduled routine, so no per-frame update is needed.
  SetWantsUpdate(false);
  layerImage = node()->GetComponent<platform::Image>();
  if (layerImage == nullptr) {
    layerImage = node()->AddComponent<platform::Image>();
    layerImage->SetRaycastTarget(false);
  }
}

void RoleItem::SetRecord(const DressJsonObject& record) {
  m_table = record;
  SetSprite(GarmentSprite(std::to_string(record.ID)));
  frameNames = BuildFrameNames(record.ID, record.aminType, record.num_frames);
  RestartAnimation();
}

void RoleItem::SetSprite(const platform::SpritePtr& sprite) {
  if (sprite == nullptr || layerImage == nullptr) return;
  // Returning early for an unchanged sprite also leaves the image's present size alone.
  if (layerImage->sprite() == sprite) return;
  layerImage->SetSprite(sprite);
  layerImage->SetNativeSize();
}

bool RoleItem::isAnimating() const {
  return frameRoutine_.isRunning();
}

void RoleItem::RestartAnimation() {
  // The running routine reads the same vectors, so it is stopped before they are refilled.
  frameRoutine_.Stop();
  frameSprites_.assign(frameNames.size(), nullptr);
  frameLooked_.assign(frameNames.size(), false);
  if (frameNames.empty()) return;
  frameRoutine_ = platform::Scheduler::Get().Start(PlayFrameAnim(), node()->id(), "PlayFrameAnim");
}

const platform::SpritePtr& RoleItem::FrameSprite(std::size_t index) {
  // Each frame is looked up once per record: a missing frame would otherwise ask the loader
  // (and the file system) again on every pass.
  if (!frameLooked_[index]) {
    frameLooked_[index] = true;
    frameSprites_[index] = LayerSprite(frameNames[index]);
  }
  return frameSprites_[index];
}

platform::Routine RoleItem::PlayFrameAnim() {
  // The loop has no end of its own and relies on frameRoutine_.Stop(). It also needs at least one
  // name: with none it would never reach the co_await and would spin forever, which is why
  // RestartAnimation returns early on an empty list.
  for (;;) {
    for (std::size_t i = 0; i < frameNames.size(); ++i) {
      SetSprite(FrameSprite(i));
      co_await platform::WaitSeconds{kFrameSeconds};
    }
  }
}

void RoleItem::OnDestroy() {
  frameRoutine_.Stop();
  if (!registeredInDressData || !DressData::HasInstance()) return;
  auto& layers = DressData::Instance().RoleItemDict;
  auto found = layers.find(m_table.ID);
  // Another layer may have registered under the same ID in the meantime, so the entry is erased
  // only if it still points to this one.
  if (found != layers.end() && found->second == this) layers.erase(found);
}

}  // namespace atelier

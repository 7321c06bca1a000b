/*
 * Stores the settings of a group and answers whether a node may respond or be hit by walking from
 * it towards the root. Changes to alpha or to inheritance mark the scene dirty, while the other
 * two flags are only stored, since the walk reads them afresh on each query.
 */
#include "platform/ui/canvas_group.h"

#include <algorithm>
#include <typeinfo>

#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace platform {

void CanvasGroup::SetAlpha(float alpha) {
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  // Compared after clamping, so asking for 1.5 on a group already at 1 does not mark the scene
  // dirty.
  if (alpha == alpha_) return;
  alpha_ = alpha;
  Scene::Get().MarkDirty();
}

void CanvasGroup::SetInteractable(bool on) {
  interactable_ = on;
}

void CanvasGroup::SetBlocksRaycasts(bool on) {
  blocksRaycasts_ = on;
}

void CanvasGroup::SetIgnoreParentGroups(bool on) {
  if (on == ignoreParentGroups_) return;
  ignoreParentGroups_ = on;
  Scene::Get().MarkDirty();
}

void CanvasGroup::Awake() {
  if (typeid(*this) == typeid(CanvasGroup)) SetWantsUpdate(false);
}

std::unique_ptr<Component> CanvasGroup::Clone() const {
  auto copy = std::make_unique<CanvasGroup>();
  copy->alpha_ = alpha_;
  copy->interactable_ = interactable_;
  copy->blocksRaycasts_ = blocksRaycasts_;
  copy->ignoreParentGroups_ = ignoreParentGroups_;
  return copy;
}

namespace {

template <class Flag>
bool AllGroups(const Node* node, Flag flag) {
  for (const Node* n = node; n; n = n->parent()) {
    const CanvasGroup* group = n->role<CanvasGroup>();
    if (!group || !group->enabled()) continue;
    // Tested before the break below: a group that ignores its parents still has its own say.
    if (!flag(*group)) return false;
    if (group->ignoreParentGroups()) break;
  }
  return true;
}

}  // namespace

bool GroupsAllowInteraction(const Node* node) {
  return AllGroups(node, [](const CanvasGroup& g) { return g.interactable(); });
}

bool GroupsBlockRaycasts(const Node* node) {
  return AllGroups(node, [](const CanvasGroup& g) { return g.blocksRaycasts(); });
}

}  // namespace platform

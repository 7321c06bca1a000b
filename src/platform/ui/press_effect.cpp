#include "platform/ui/press_effect.h"

#include <memory>

#include "platform/scene/node.h"
#include "platform/tween/tween.h"

namespace platform {
namespace {

TweenPtr ScaleTo(Node* node, float scale, float duration) {
  NodeWeak weak = node->weak_from_this();
  return Tweens::To(
      [weak] {
        const NodePtr n = weak.lock();
        return n ? n->localScale() : Vec2{1, 1};
      },
      [weak](Vec2 value) {
        if (const NodePtr n = weak.lock()) n->SetLocalScale(value);
      },
      Vec2{scale, scale}, duration, node->id());
}

// The button may be destroyed while its effect runs (its tweens die with it); reach it only
// through its node.
Button* LiveButton(const NodeWeak& weak) {
  NodePtr node = weak.lock();
  if (!node || node->isDestroyed() || node->isDestroyPending()) return nullptr;
  return node->GetComponent<Button>();
}

}  // namespace

ListenerHandle AddPressEffectListener(Button& button, std::function<void()> action) {
  Node* node = button.node();
  const float restingScale = node ? node->localScale().x : 1.0f;
  NodeWeak weak = node ? node->weak_from_this() : NodeWeak{};
  auto shared = std::make_shared<std::function<void()>>(std::move(action));
  return button.onClick.AddListener([weak, restingScale, shared] {
    Button* pressed = LiveButton(weak);
    if (!pressed) return;
    Node* target = pressed->node();
    pressed->SetClickGate(true);
    auto sequence = Tweens::NewSequence(target->id());
    sequence->Append(ScaleTo(target, restingScale * kPressEffectScale, kPressEffectHalfDuration));
    sequence->Append(ScaleTo(target, restingScale, kPressEffectHalfDuration));
    sequence->OnComplete([weak, shared] {
      // A button destroyed meanwhile (its panel closed) runs nothing.
      Button* done = LiveButton(weak);
      if (!done) return;
      done->SetClickGate(false);
      if (*shared) (*shared)();
    });
    // Killed early (someone killed the node's tweens): the button must not stay dead.
    sequence->OnKill([weak] {
      if (Button* killed = LiveButton(weak)) killed->SetClickGate(false);
    });
  });
}

}  // namespace platform

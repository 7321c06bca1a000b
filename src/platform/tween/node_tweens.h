// Tween shortcuts for nodes; the widgets' own (fades, colours, fills) are in ui/widget_tweens.h.
// Each tween's target is the node's id, so destroying the node or calling Tweens::Kill(node->id())
// stops it. Positions are world (screen pixels, y up) unless named Local or Anchor.
//
// A tween whose node (or component) is gone changes nothing. DORotate turns the shorter way to
// the wanted angle and ends exactly on it. A null node or component gives a tween that only
// waits its duration (its callbacks still run) and logs one line.
#pragma once

#include "platform/scene/node.h"
#include "platform/tween/tween.h"

namespace platform {

TweenPtr DOMove(Node* node, Vec2 worldPosition, float duration);
TweenPtr DOLocalMove(Node* node, Vec2 localPosition, float duration);
TweenPtr DOLocalMoveX(Node* node, float x, float duration);
TweenPtr DOLocalMoveY(Node* node, float y, float duration);
TweenPtr DOAnchorPos(Node* node, Vec2 anchoredPosition, float duration);
TweenPtr DOAnchorPosX(Node* node, float x, float duration);
TweenPtr DOAnchorPosY(Node* node, float y, float duration);
TweenPtr DOSizeDelta(Node* node, Vec2 size, float duration);
TweenPtr DOScale(Node* node, float uniform, float duration);
TweenPtr DOScale(Node* node, Vec2 scale, float duration);
TweenPtr DOScaleX(Node* node, float x, float duration);
TweenPtr DOScaleY(Node* node, float y, float duration);
TweenPtr DORotate(Node* node, float degrees, float duration);  // About the view axis.

// Building blocks for tweens on components' properties.
// A tween with no target: it only waits `duration`, and logs one line naming `what`.
TweenPtr TargetlessTween(const char* what, float duration);
// Whether `component` is still on the live node `weak` (a component may be removed from a node
// that stays; its tween must then not touch it). `hold` keeps the node alive while it is used.
bool IsStillAttached(const NodeWeak& weak, const Component* component, NodePtr& hold);

// A tween of one property of `component`, read with get(C&) and written with set(C&, T) while the
// component is still attached; its target is the component's node id.
template <class C, class T, class Get, class Set>
TweenPtr ComponentTween(C* component, T end, float duration, Get get, Set set) {
  Node* node = component->node();
  NodeWeak weak = node ? node->weak_from_this() : NodeWeak{};
  return Tweens::To(
      [weak, component, get]() -> T {
        NodePtr hold;
        return IsStillAttached(weak, component, hold) ? get(*component) : T{};
      },
      [weak, component, set](T value) {
        NodePtr hold;
        if (IsStillAttached(weak, component, hold)) set(*component, value);
      },
      end, duration, node ? node->id() : 0);
}

}  // namespace platform

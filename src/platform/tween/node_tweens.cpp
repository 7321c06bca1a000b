/*
 * Builds tweens that animate one property of a scene node, such as its position, size, scale or
 * rotation. The shortcuts deal with a null node first, then hand NodeTween a getter and a setter;
 * NodeTween wraps both in a liveness check and passes them to Tweens::To. The wrappers hold the
 * node weakly, so a running tween does not keep it alive. The node's id goes along as the tween's
 * target, which is how a kill by id finds it.
 */
#include "platform/tween/node_tweens.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log.h"

namespace platform {

namespace {

// Whether the node is still there to be changed.
Node* Alive(const NodeWeak& weak, NodePtr& hold) {
  // The lock is stored in the caller's `hold`, so the returned raw pointer stays valid while the
  // caller keeps `hold`. A node can be marked destroyed while references to it remain, hence the
  // second test.
  hold = weak.lock();
  return hold && !hold->isDestroyed() ? hold.get() : nullptr;
}

// A tween on one node property: reads and writes go through the node while it is alive.
template <class T, class Get, class Set>
TweenPtr NodeTween(Node* node, T end, float duration, Get get, Set set) {
  // Dereferences `node`, so callers must rule out null first.
  NodeWeak weak = node->weak_from_this();
  return Tweens::To(
      [weak, get]() -> T {
        NodePtr hold;
        Node* n = Alive(weak, hold);
        // Read when the tween first runs. A node gone by then yields T{}, which reaches no node
        // because the setter makes the same check.
        return n ? get(*n) : T{};
      },
      [weak, set](T value) {
        NodePtr hold;
        if (Node* n = Alive(weak, hold)) set(*n, value);
      },
      end, duration, node->id());
}

}  // namespace

bool IsStillAttached(const NodeWeak& weak, const Component* component, NodePtr& hold) {
  Node* node = Alive(weak, hold);
  if (!node) return false;
  for (const auto& owned : node->components()) {
    // Compares addresses without dereferencing `component`, which may already be freed when a
    // tween asks.
    if (owned.get() == component) return true;
  }
  return false;
}

TweenPtr TargetlessTween(const char* what, float duration) {
  Log(std::string("tween: ") + what + " without a target; it only waits");
  // Leaves the target id at 0 and the completion callback empty; the caller can still set
  // OnComplete on the result.
  return Tweens::Delay(duration, nullptr);
}

TweenPtr DOMove(Node* node, Vec2 worldPosition, float duration) {
  if (!node) return TargetlessTween("DOMove", duration);
  return NodeTween(
      node, worldPosition, duration, [](Node& n) { return n.worldPosition(); },
      [](Node& n, Vec2 v) { n.SetWorldPosition(v); });
}

TweenPtr DOLocalMove(Node* node, Vec2 localPosition, float duration) {
  if (!node) return TargetlessTween("DOLocalMove", duration);
  return NodeTween(
      node, localPosition, duration, [](Node& n) { return n.localPosition(); },
      [](Node& n, Vec2 v) { n.SetLocalPosition(v); });
}

TweenPtr DOLocalMoveX(Node* node, float x, float duration) {
  if (!node) return TargetlessTween("DOLocalMoveX", duration);
  return NodeTween(
      node, x, duration, [](Node& n) { return n.localPosition().x; },
      [](Node& n, float v) {
        // Reads y afresh on each write, so a DOLocalMoveY running at the same time keeps its
        // progress; a y remembered from the start would overwrite it.
        n.SetLocalPosition({v, n.localPosition().y});
      });
}

TweenPtr DOLocalMoveY(Node* node, float y, float duration) {
  if (!node) return TargetlessTween("DOLocalMoveY", duration);
  return NodeTween(
      node, y, duration, [](Node& n) { return n.localPosition().y; },
      [](Node& n, float v) {
        n.SetLocalPosition({n.localPosition().x, v});
      });
}

TweenPtr DOAnchorPos(Node* node, Vec2 anchoredPosition, float duration) {
  if (!node) return TargetlessTween("DOAnchorPos", duration);
  return NodeTween(
      node, anchoredPosition, duration, [](Node& n) { return n.anchoredPosition(); },
      [](Node& n, Vec2 v) { n.SetAnchoredPosition(v); });
}

TweenPtr DOAnchorPosX(Node* node, float x, float duration) {
  if (!node) return TargetlessTween("DOAnchorPosX", duration);
  return NodeTween(
      node, x, duration, [](Node& n) { return n.anchoredPosition().x; },
      [](Node& n, float v) {
        // Takes the current y, so X and Y anchor tweens can overlap.
        n.SetAnchoredPosition({v, n.anchoredPosition().y});
      });
}

TweenPtr DOAnchorPosY(Node* node, float y, float duration) {
  if (!node) return TargetlessTween("DOAnchorPosY", duration);
  return NodeTween(
      node, y, duration, [](Node& n) { return n.anchoredPosition().y; },
      [](Node& n, float v) {
        n.SetAnchoredPosition({n.anchoredPosition().x, v});
      });
}

TweenPtr DOSizeDelta(Node* node, Vec2 size, float duration) {
  if (!node) return TargetlessTween("DOSizeDelta", duration);
  return NodeTween(
      node, size, duration, [](Node& n) { return n.sizeDelta(); },
      [](Node& n, Vec2 v) { n.SetSizeDelta(v); });
}

TweenPtr DOScale(Node* node, float uniform, float duration) {
  return DOScale(node, Vec2{uniform, uniform}, duration);
}

TweenPtr DOScale(Node* node, Vec2 scale, float duration) {
  if (!node) return TargetlessTween("DOScale", duration);
  return NodeTween(
      node, scale, duration, [](Node& n) { return n.localScale(); },
      [](Node& n, Vec2 v) { n.SetLocalScale(v); });
}

TweenPtr DOScaleX(Node* node, float x, float duration) {
  if (!node) return TargetlessTween("DOScaleX", duration);
  return NodeTween(
      node, x, duration, [](Node& n) { return n.localScale().x; },
      [](Node& n, float v) {
        // Keeps the y scale of the moment, so a DOScaleY in progress is not undone.
        n.SetLocalScale(Vec2{v, n.localScale().y});
      });
}

TweenPtr DOScaleY(Node* node, float y, float duration) {
  if (!node) return TargetlessTween("DOScaleY", duration);
  return NodeTween(
      node, y, duration, [](Node& n) { return n.localScale().y; },
      [](Node& n, float v) {
        n.SetLocalScale(Vec2{n.localScale().x, v});
      });
}

TweenPtr DORotate(Node* node, float degrees, float duration) {
  if (!node) return TargetlessTween("DORotate", duration);
  // The start is read as the angle on the far side of the target that is at most half a turn
  // away, so the tween turns the shorter way and still ends exactly on `degrees`.
  return NodeTween(
      node, degrees, duration,
      [degrees](Node& n) {
        // With the node at 10 and `degrees` at 350, fmod gives 340, which becomes -20: the start
        // is read as 370 and the tween runs from 370 to 350. fmod keeps the sign of its first
        // argument, so the opposite case needs its own correction: from 350 to 10, -340 becomes 20
        // and the start is -10.
        double delta = std::fmod(static_cast<double>(degrees) - n.localRotation(), 360.0);
        if (delta > 180) delta -= 360;
        // Exactly -180 becomes 180, which keeps delta above -180 and at most 180, so a half turn
        // runs towards larger angles.
        if (delta <= -180) delta += 360;
        return static_cast<float>(degrees - delta);
      },
      [](Node& n, float v) { n.SetLocalRotation(v); });
}

}  // namespace platform

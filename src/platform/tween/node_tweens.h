// Tween shortcuts for nodes and widgets. Each tween's target is the node's id, so destroying the
// node or calling Tweens::Kill(node->id()) stops it. Positions are world (screen pixels, y up)
// unless named Local or Anchor.
//
// A tween whose node (or component) is gone changes nothing. DORotate turns the shorter way to
// the wanted angle and ends exactly on it. A null node or component gives a tween that only
// waits its duration (its callbacks still run) and logs one line.
#pragma once

#include "platform/scene/node.h"
#include "platform/tween/tween.h"

namespace platform {

class CanvasGroup;
class Image;
class Text;
class Graphic;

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
TweenPtr DOFade(CanvasGroup* group, float alpha, float duration);
TweenPtr DOFade(Graphic* graphic, float alpha, float duration);
TweenPtr DOColor(Graphic* graphic, Color color, float duration);
TweenPtr DOFillAmount(Image* image, float fill, float duration);

}  // namespace platform

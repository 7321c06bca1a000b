// Tween shortcuts for nodes and widgets. Each tween's target is the node's id, so destroying the
// node or calling Tweens::Kill(node->id()) stops it. Positions are world (screen pixels, y up)
// unless named Local or Anchor.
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
TweenPtr DORotate(Node* node, float degrees, float duration);  // About the view axis.
TweenPtr DOFade(CanvasGroup* group, float alpha, float duration);
TweenPtr DOFade(Graphic* graphic, float alpha, float duration);
TweenPtr DOColor(Graphic* graphic, Color color, float duration);
TweenPtr DOFillAmount(Image* image, float fill, float duration);

}  // namespace platform

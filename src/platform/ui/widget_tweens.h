// Tween shortcuts for widget properties: fades, colours and fills. Like the node tweens, each
// tween's target is the widget's node id, and a tween whose widget is gone (or no longer on its
// node) changes nothing; a null widget gives a tween that only waits its duration.
#pragma once

#include "platform/math/geometry.h"
#include "platform/tween/node_tweens.h"

namespace platform {

class CanvasGroup;
class Graphic;
class Image;

TweenPtr DOFade(CanvasGroup* group, float alpha, float duration);
TweenPtr DOFade(Graphic* graphic, float alpha, float duration);
TweenPtr DOColor(Graphic* graphic, Color color, float duration);
TweenPtr DOFillAmount(Image* image, float fill, float duration);

}  // namespace platform

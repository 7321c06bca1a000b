/*
 * Builds each tween by handing ComponentTween an end value, a duration and two lambdas, one
 * reading the widget's current value and one writing a new one. The lambdas take the widget by
 * reference and capture nothing, so the null check has to come before they are ever used.
 */
#include "platform/ui/widget_tweens.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"

namespace platform {

TweenPtr DOFade(CanvasGroup* group, float alpha, float duration) {
  if (!group) return TargetlessTween("DOFade", duration);
  return ComponentTween(
      group, alpha, duration, [](CanvasGroup& g) { return g.alpha(); },
      [](CanvasGroup& g, float v) { g.SetAlpha(v); });
}

// A bare nullptr fits both DOFade overloads equally, so callers have to pass a typed pointer.
TweenPtr DOFade(Graphic* graphic, float alpha, float duration) {
  if (!graphic) return TargetlessTween("DOFade", duration);
  return ComponentTween(
      graphic, alpha, duration, [](Graphic& g) { return g.alpha(); },
      [](Graphic& g, float v) { g.SetAlpha(v); });
}

TweenPtr DOColor(Graphic* graphic, Color color, float duration) {
  if (!graphic) return TargetlessTween("DOColor", duration);
  return ComponentTween(
      graphic, color, duration, [](Graphic& g) { return g.color(); },
      [](Graphic& g, Color v) { g.SetColor(v); });
}

TweenPtr DOFillAmount(Image* image, float fill, float duration) {
  if (!image) return TargetlessTween("DOFillAmount", duration);
  return ComponentTween(
      image, fill, duration, [](Image& i) { return i.fillAmount(); },
      [](Image& i, float v) { i.SetFillAmount(v); });
}

}  // namespace platform

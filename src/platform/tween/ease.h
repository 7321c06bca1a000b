// Easing curves: map a linear progress t in [0, 1] to eased progress. Every curve gives 0 at
// t = 0 and 1 at t = 1; Back and Elastic overshoot in between.
#pragma once

namespace platform {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
};

inline constexpr float kBackOvershoot = 1.70158f;
inline constexpr float kElasticPeriod = 0.3f;  // In and Out; InOut uses 1.5 times this.
inline constexpr float kFlashCount = 1.0f;

// With each curve's usual parameters.
float Evaluate(Ease ease, float t);

// With explicit parameters. `overshootOrAmplitude`: Back's overshoot; Elastic's amplitude (below
// 1 counts as 1); Flash's number of flashes (rounded to an odd whole number so that the curve
// ends at 1). `period`: Elastic's period (0 or less: the usual one); ignored by the others.
// Flash travels 0 → 1 → 0 → ... → 1 once per flash; In/Out/InOutFlash shape every flash like
// In/Out/InOutQuad.
float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period);

const char* EaseName(Ease ease);

}  // namespace platform

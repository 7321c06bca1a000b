/*
 * Turns the linear progress of a tween into eased progress. The public Evaluate clamps its input,
 * answers the two end points itself and leaves the rest to EvaluateD, which picks the formula in
 * double precision. The shorter overload only chooses default parameters for the curve's family.
 * Elastic, back, bounce and flash curves have helpers or formulas that can leave [0, 1] or turn
 * back on the way.
 */
#include "platform/tween/ease.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Four parabolas that meet at height 1, with low points at 0.75, 0.9375 and 0.984375 after the
// first. Example: t = 0.5 falls in the second piece, becomes about -0.0455 and gives 0.0156 +
// 0.75, about 0.766.
double OutBounce(double t) {
  constexpr double n = 7.5625;
  constexpr double d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

// The phase shift that makes the decaying sine pass through the end points.
double ElasticShift(double amplitude, double period) {
  // Below 1 the asin argument would leave its domain. Both branches agree at amplitude 1, a
  // quarter period; amplitude 2 gives a twelfth of the period.
  return amplitude <= 1 ? period / 4 : period / (2 * kPi) * std::asin(1 / amplitude);
}

double InElastic(double t, double amplitude, double period) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  amplitude = std::max(amplitude, 1.0);
  const double s = ElasticShift(amplitude, period);
  return -(amplitude * std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - s) * 2 * kPi / period));
}

double OutElastic(double t, double amplitude, double period) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  amplitude = std::max(amplitude, 1.0);
  const double s = ElasticShift(amplitude, period);
  return amplitude * std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

double InOutElastic(double t, double amplitude, double period) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  amplitude = std::max(amplitude, 1.0);
  const double s = ElasticShift(amplitude, period);
  // Runs from -1 to 1, so each half gets its own decay. At u = 0 the wave is -1 / amplitude, and
  // both branches give 0.5.
  const double u = 2 * t - 1;
  const double wave = std::sin((u - s) * 2 * kPi / period);
  if (u < 0) return -0.5 * amplitude * std::pow(2, 10 * u) * wave;
  return 0.5 * amplitude * std::pow(2, -10 * u) * wave + 1;
}

// Both halves reach 0.5 in the middle. Example with power 2: t = 0.25 gives 2 * 0.0625 = 0.125,
// and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
double InOutPower(double t, int power) {
  if (t < 0.5) return std::pow(2, power - 1) * std::pow(t, power);
  return 1 - std::pow(-2 * t + 2, power) / 2;
}

double FlashShape(Ease ease, double f) {
  switch (ease) {
    case Ease::InFlash:
      return f * f;
    case Ease::OutFlash:
      return 1 - (1 - f) * (1 - f);
    case Ease::InOutFlash:
      return InOutPower(f, 2);
    default:
      return f;
  }
}

double FlashCurve(Ease ease, double t, double flashes) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // An even count would end back at the start; the next odd count keeps the end point.
  int steps = static_cast<int>(std::lround(flashes));
  if (steps < 1) steps = 1;
  if (steps % 2 == 0) ++steps;
  // Splits progress into equal legs, rising on even steps and falling on odd ones. Example for
  // Flash with 4 flashes, raised to 5: t = 0.25 scales to 1.25, which is step 1 at 0.25, so the
  // result is 0.75.
  const double scaled = t * steps;
  const int step = std::min(static_cast<int>(scaled), steps - 1);  // 0-based.
  const double shaped = FlashShape(ease, scaled - step);
  return step % 2 == 0 ? shaped : 1 - shaped;
}

double EvaluateD(Ease ease, double t, double overshoot, double period) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - std::pow(1 - t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return std::pow(t, 4);
    case Ease::OutQuart:
      return 1 - std::pow(1 - t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return std::pow(t, 5);
    case Ease::OutQuint:
      return 1 - std::pow(1 - t, 5);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InExpo:
      // The power alone would give about 0.001 at t = 0, hence the explicit start value.
      return t <= 0 ? 0 : std::pow(2, 10 * t - 10);
    case Ease::OutExpo:
      return t >= 1 ? 1 : 1 - std::pow(2, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(std::max(0.0, 1 - t * t));
    case Ease::OutCirc:
      return std::sqrt(std::max(0.0, 1 - (t - 1) * (t - 1)));
    case Ease::InOutCirc:
      return t < 0.5 ? (1 - std::sqrt(std::max(0.0, 1 - 4 * t * t))) / 2
                     : (std::sqrt(std::max(0.0, 1 - std::pow(-2 * t + 2, 2))) + 1) / 2;
    case Ease::InElastic:
      // For elastic curves `overshoot` carries the amplitude, and a period of 0 or less selects
      // the default.
      return InElastic(t, overshoot, period > 0 ? period : kElasticPeriod);
    case Ease::OutElastic:
      return OutElastic(t, overshoot, period > 0 ? period : kElasticPeriod);
    case Ease::InOutElastic:
      return InOutElastic(t, overshoot, period > 0 ? period : kElasticPeriod * 1.5);
    case Ease::InBack:
      // Dips below 0 before rising. Example: overshoot 1 at t = 0.25 gives 0.03125 - 0.0625 =
      // -0.03125.
      return (overshoot + 1) * t * t * t - overshoot * t * t;
    case Ease::OutBack: {
      const double u = t - 1;
      return 1 + (overshoot + 1) * u * u * u + overshoot * u * u;
    }
    case Ease::InOutBack: {
      const double s = overshoot * 1.525;
      if (t < 0.5) return (4 * t * t * ((s + 1) * 2 * t - s)) / 2;
      const double u = 2 * t - 2;
      return (u * u * ((s + 1) * u + s) + 2) / 2;
    }
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      // Each half is a bounce at half height, the first one mirrored, and they meet at 0.5.
      return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
      return FlashCurve(ease, t, overshoot);
  }
  // Reached only by a value that matches no case; it behaves as Linear.
  return t;
}

bool IsElastic(Ease ease) {
  return ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic;
}
bool IsFlash(Ease ease) {
  return ease == Ease::Flash || ease == Ease::InFlash || ease == Ease::OutFlash || ease == Ease::InOutFlash;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
  // Progress outside [0, 1] only comes from rounding at the ends of a tween.
  const double clamped = std::clamp(static_cast<double>(t), 0.0, 1.0);
  // Snap the end points so that every curve lands exactly on its start and end values.
  if (clamped <= 0) return 0;
  if (clamped >= 1) return 1;
  return static_cast<float>(EvaluateD(ease, clamped, overshootOrAmplitude, period));
}

// The parameter means overshoot, elastic amplitude or flash count depending on the curve; period 0
// lets EvaluateD choose.
float Evaluate(Ease ease, float t) {
  float parameter = kBackOvershoot;
  if (IsElastic(ease)) parameter = 1;
  if (IsFlash(ease)) parameter = kFlashCount;
  return Evaluate(ease, t, parameter, 0);
}

// Indexed by the enum's numeric value, so the names must stay in the order of the Ease
// declaration. The unsigned cast turns a negative value into a large index, which also yields "?".
const char* EaseName(Ease ease) {
  static const char* const kNames[] = {
      "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
      "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
      "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
      "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
      "InBounce",  "OutBounce",  "InOutBounce", "Flash",        "InFlash",   "OutFlash",   "InOutFlash",
  };
  const auto index = static_cast<unsigned>(ease);
  return index < sizeof(kNames) / sizeof(kNames[0]) ? kNames[index] : "?";
}

}  // namespace platform

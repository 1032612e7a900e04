/*
 * Turns linear progress into eased progress. Eased settles both ends itself, then picks a shape
 * and, through Out or InOut, its mirrored form, so a new shape needs just its easing-in half.
 */
#include "engine/animation/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zen {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Each shape is written as it eases in; the other two forms are its mirror images.
using Shape = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

float Back(float t) {
  constexpr float kTenPercentOvershoot = 1.70158f;
  // Falls to about -0.1 near t = 0.42 before it rises; mirrored, that becomes the overshoot past
  // 1.
  return t * t * (t + kTenPercentOvershoot * (t - 1));
}

float Elastic(float t) {
  constexpr float kSwings = 3.25f;
  // The quarter in the swing count puts the cosine at zero for t = 0, while t = 1 gives exactly 1.
  return std::exp2(9 * (t - 1)) * std::cos(2 * kPi * kSwings * (1 - t));
}

// Parabolas of equal curvature, each half as wide as the next; the last is cut at its peak.
float Bounce(float t) {
  constexpr float kLastHalfWidth = 4.0f / 11;
  float peak = 1, halfWidth = kLastHalfWidth;
  for (int arc = 0; arc < 3 && t < peak - halfWidth; ++arc) {
    // One and a half half-widths is this arc's half plus the next one's, so the arcs touch at
    // zero. For t = 0.5 the loop stops at peak 5/11 and half-width 2/11, which gives about 0.23.
    peak -= halfWidth * 1.5f;
    halfWidth /= 2;
  }
  return (Quad(halfWidth) - Quad(t - peak)) / Quad(kLastHalfWidth);
}

float Out(Shape shape, float t) { return 1 - shape(1 - t); }
float InOut(Shape shape, float t) { return t < 0.5f ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float progress) {
  // Written as a negation so that NaN also gives 0.
  if (!(progress > 0)) return 0;
  if (progress >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return progress;
    case Ease::InSine:
      return Sine(progress);
    case Ease::OutSine:
      return Out(Sine, progress);
    case Ease::InOutSine:
      return InOut(Sine, progress);
    case Ease::InQuad:
      return Quad(progress);
    case Ease::OutQuad:
      return Out(Quad, progress);
    case Ease::InOutQuad:
      return InOut(Quad, progress);
    case Ease::InCubic:
      return Cubic(progress);
    case Ease::OutCubic:
      return Out(Cubic, progress);
    case Ease::InOutCubic:
      return InOut(Cubic, progress);
    case Ease::InBack:
      return Back(progress);
    case Ease::OutBack:
      return Out(Back, progress);
    case Ease::InOutBack:
      return InOut(Back, progress);
    case Ease::OutElastic:
      return Out(Elastic, progress);
    case Ease::OutBounce:
      return Out(Bounce, progress);
  }
  return progress;
}

float Portion(float progress, float begin, float end) {
  // Tested first, so an empty stretch steps from 0 to 1 without dividing by zero.
  if (progress >= end) return 1;
  return progress <= begin ? 0 : (progress - begin) / (end - begin);
}

}  // namespace zen

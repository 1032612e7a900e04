#pragma once

namespace zen {

/// How a movement gathers and loses speed. `Back` overshoots a little; `Elastic` and `Bounce` settle in swings.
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
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

/// How far a movement has come at `progress`, which is clamped: exactly 0 at the start and 1 at the end.
float Eased(Ease ease, float progress);

/// The progress of a movement that takes only the stretch from `begin` to `end` of a longer one.
float Portion(float progress, float begin, float end);

/// The value at `amount` of the way, which may overshoot; exactly `to` at 1.
template <class Value>
constexpr Value Lerp(const Value& from, const Value& to, float amount) {
  return amount == 1 ? to : static_cast<Value>(from + (to - from) * amount);
}

}  // namespace zen

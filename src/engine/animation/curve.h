#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/animation/ease.h"

namespace zen {

/// A value over time, through keys: `Curve{{0, 1}, {0.3f, 1.2f, Ease::OutQuad}, {1, 1}}(progress)`.
///
/// Where a key gives the slope of the curve on one side, the stretch on that side is a smooth cubic, as an editor
/// draws with tangents. This one overshoots and settles:
///
///     Curve{{.time = 0, .value = 0, .outSlope = 3}, {.time = 0.7f, .value = 1.1f, .inSlope = 0, .outSlope = 0}, {1,
///     1}}
class Curve {
 public:
  struct Key {
    float time = 0, value = 0;
    /// Of the way from the key before, unless a slope makes that stretch a cubic.
    Ease ease = Ease::Linear;
    /// The value's change per unit of time as the curve arrives at the key, and as it leaves. Where only one end
    /// of a stretch has one, the other takes the slope of the straight line between the two keys.
    std::optional<float> inSlope, outSlope;
  };

  /// The straight line from (0, 0) to (1, 1).
  Curve() : Curve({{0, 0}, {1, 1}}) {}
  Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
  explicit Curve(const std::vector<Key>& keys);

  /// Level before the first key and after the last; 0 without keys.
  float operator()(float time) const;

 private:
  std::vector<Key> keys_;
};

}  // namespace zen

#pragma once

#include <initializer_list>
#include <vector>

#include "engine/animation/ease.h"

namespace zen {

/// A value over time, through keys: `Curve{{0, 1}, {0.3f, 1.2f, Ease::OutQuad}, {1, 1}}(progress)`.
class Curve {
 public:
  struct Key {
    float time = 0, value = 0;
    /// Of the way from the key before.
    Ease ease = Ease::Linear;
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

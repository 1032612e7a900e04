#pragma once

#include <utility>
#include <vector>

#include "platform/device/subtractive_random.h"

namespace zen {

/// Picks values in proportion to their weights; the same seed and entries always give the same picks.
template <class T>
class WeightedRandom {
 public:
  struct WeightedValue {
    double Weight;
    T Value;
  };

  explicit WeightedRandom(int seed) : random_(seed) {}

  void AddWeightedValue(double weight, T value) { collection_.push_back({weight, std::move(value)}); }

  /// Draws exactly one number. T's default when no entry wins, as with none or with weights that add up to zero.
  T GetRandomValue() {
    double draw = random_.NextDouble();
    double sum = 0;
    for (const WeightedValue& entry : collection_) sum += entry.Weight;
    if (sum == 0) return T{};
    for (const auto& [weight, value] : collection_) {
      if (draw < weight / sum) return value;
      draw -= weight / sum;
    }
    return T{};
  }

 private:
  SubtractiveRandom random_;
  std::vector<WeightedValue> collection_;
};

}  // namespace zen

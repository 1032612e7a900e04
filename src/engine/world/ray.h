#pragma once

#include "engine/core/geometry.h"

namespace zen {

/// A half-line in the world.
struct Ray {
  Vec3 origin{0}, direction{0, 0, 1};

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace zen

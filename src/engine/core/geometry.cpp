/*
 * Inverts plane maps and bounds mapped rectangles.
 */
#include "engine/core/geometry.h"

#include <cmath>

namespace zen {

Affine Affine::Inverse() const {
  if (!std::isnormal(glm::determinant(linear))) return {glm::mat2{0}, Vec2{0}};
  const glm::mat2 inverse = glm::inverse(linear);
  return {inverse, -(inverse * translation)};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // The absolute columns add up to the new size: a quarter turn makes 4 by 2 into 2 by 4.
  return Rect::Around(*this * rect.Center(), glm::abs(linear[0] * size.x) + glm::abs(linear[1] * size.y));
}

}  // namespace zen

/*
 * Compares a touch with the press that began it, and reports a direction once it has gone far
 * enough. That forgets the press, so the same touch cannot give a second swipe.
 */
#include "games/small/twenty48/views/swipe_detector.h"

#include <algorithm>

#include "engine/canvas/input.h"
#include "engine/core/runtime.h"
#include "engine/scene/node.h"
#include "ui/style/metrics.h"

namespace zen::Twenty48 {
namespace {

constexpr float kSwipeThreshold = style::Dp(16);

std::optional<Direction> SelectSwipeDirection(Vec2 travel) {
  const Vec2 reach = glm::abs(travel);
  // One axis must exceed both the other and the threshold, so an exact diagonal gives nothing yet.
  if (reach.x > std::max(reach.y, kSwipeThreshold)) return travel.x > 0 ? Direction::Right : Direction::Left;
  if (reach.y > std::max(reach.x, kSwipeThreshold)) return travel.y > 0 ? Direction::Up : Direction::Down;
  return std::nullopt;
}

}  // namespace

std::optional<Direction> SwipeDetector::SwipeDetection() {
  if (!press_) return std::nullopt;
  const auto touches = Slot<Input>().Touches();
  const auto touch = std::ranges::find(touches, press_->id, &Touch::id);
  if (touch == touches.end() || touch->phase != TouchPhase::Moved) return std::nullopt;

  const Vec2 pixels = touch->position - press_->position;
  // The linear part alone is applied, because a travel has no origin to shift.
  const auto direction = SelectSwipeDirection(GetNode().LocalToWorld().Inverse().linear * pixels);
  if (direction) SwipeEnd();
  return direction;
}

}  // namespace zen::Twenty48

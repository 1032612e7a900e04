/*
 * Turns a pointer stroke into a list of directions and raises a signal when that list equals a
 * registered symbol's. A press sets the anchor, and a held pointer drags it along or, past the
 * threshold, adds a direction. The release compares the list and empties it, match or not.
 */
#include "platform/device/debug_gestures_detector.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/input.h"
#include "engine/core/clock.h"
#include "platform/device/vnt_screen.h"

namespace zen {

GestureDirection DebugGesturesDetector::DirectionOf(Vec2 movement) {
  const Vec2 back = -movement;
  // Reversing the movement puts the jump of atan2 at kBaseDirection, so sectors count up from
  // there: (0, 1) gives -67.5, then 112.5 / 45 = 2.5, hence Up. A full 360 would give 8, which the
  // remainder returns to Right.
  const float across = kBaseDirection.x * back.y - kBaseDirection.y * back.x;
  const float degrees = glm::degrees(std::atan2(across, glm::dot(kBaseDirection, back)));
  return static_cast<GestureDirection>(static_cast<int>((degrees + 180) / 45) % 8);
}

void DebugGesturesDetector::SetBaseGestureThreshold(float threshold) {
  baseGestureThreshold_ = threshold;
  RecalculateGestureThreshold();
}

void DebugGesturesDetector::RecalculateGestureThreshold() {
  gestureThreshold_ = std::min(DeviceDisplay::width(), DeviceDisplay::height()) / baseGestureThreshold_;
}

void DebugGesturesDetector::OnUpdate() {
  if (!detectGestures_) return;
  const auto& input = Slot<Input>();
  if (input.WasPointerPressed()) anchor_ = input.PointerPosition();
  if (input.IsPointerHeld()) Follow(input.PointerPosition());
  if (input.WasPointerReleased()) FinishStroke();
}

void DebugGesturesDetector::Follow(Vec2 position) {
  if (glm::distance(anchor_, position) < gestureThreshold_) {
    const float drift = static_cast<float>(Slot<Clock>().FrameTime().count()) * driftCoefficient_;
    // The clamp keeps the anchor from overshooting the finger after a long frame.
    anchor_ = glm::mix(anchor_, position, std::clamp(drift, 0.0f, 1.0f));
    return;
  }
  const GestureDirection direction = DirectionOf(position - anchor_);
  // A long line crosses the threshold repeatedly but counts as one direction.
  if (stroke_.empty() || stroke_.back() != direction) stroke_.push_back(direction);
  anchor_ = position;
}

void DebugGesturesDetector::FinishStroke() {
  const auto symbol = std::ranges::find(symbols_, std::exchange(stroke_, {}), &DebugGestureSymbol::Gestures);
  if (symbol != symbols_.end()) GestureSymbolDetected.Raise(symbol->Name);
}

}  // namespace zen

#pragma once

#include <optional>

#include "engine/canvas/pointer_handlers.h"
#include "games/small/twenty48/rules/moves.h"

namespace zen::Twenty48 {

/// Turns a touch that begins on its node into at most one swipe.
class SwipeDetector : public Component, public PressHandler {
 public:
  /// The swipe that the touch completed in this frame. It is polled, so that one made during a slide can still count.
  std::optional<Direction> SwipeDetection();
  /// Forgets the touch in progress.
  void SwipeEnd() { press_.reset(); }

 private:
  void OnPointerDown(const PointerEvent& event) override { press_ = event; }
  void OnPointerUp(const PointerEvent&) override { SwipeEnd(); }

  std::optional<PointerEvent> press_;
};

}  // namespace zen::Twenty48

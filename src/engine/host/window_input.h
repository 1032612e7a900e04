#pragma once

#include <cstdint>
#include <map>

#include "engine/core/geometry.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace zen {

class Display;
class GlWindow;

/// Passes a window's mouse, fingers and keys on to the engine's `Input`.
class WindowInput {
 public:
  WindowInput(const GlWindow& window, const Display& display) : window_(window), display_(display) {}

  /// Ignores events of other kinds.
  void Handle(const SDL_Event& event);

 private:
  void HandleFinger(const SDL_TouchFingerEvent& finger);
  /// On a high-density display the mouse moves in points, which are larger than pixels.
  Vec2 MouseToWorld(int x, int y) const;

  const GlWindow& window_;
  const Display& display_;
  /// The pointer id of each finger that is down: the lowest that was free.
  std::map<std::int64_t, int> fingers_;
};

}  // namespace zen

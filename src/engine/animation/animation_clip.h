#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/clock.h"

namespace zen {

class Node;

enum class Playback { Once, Loop };

/// A short animation, played by a `ClipPlayer` or as a state of a `StateMachine`:
/// `{"Press", 80ms, [](Node& node, float progress) { node.SetScale(Lerp(1.0f, 0.95f, progress)); }}`
struct AnimationClip {
  /// Code that runs when playing passes a moment. Sampling runs none.
  struct Mark {
    Seconds at{0};
    std::function<void()> call;
  };

  std::string name;
  Seconds length{0};
  /// Gets the player's node and a progress from 0 to 1, on which alone the pose depends. Optional.
  std::function<void(Node&, float progress)> pose;
  Playback playback = Playback::Once;
  std::vector<Mark> marks;
};

}  // namespace zen

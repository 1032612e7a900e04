#pragma once

#include "engine/canvas/label.h"
#include "engine/scene/node.h"

namespace zen::Small {

/// The chips `moves`, `time` and `best` of a puzzle that is played against the clock.
class PuzzleChips {
 public:
  explicit PuzzleChips(Node& chips);

  /// Cheap enough for every frame.
  void Show(int moves, float time) const;
  void ShowBest(int moves) const;

 private:
  Ref<Label> moves_, time_, best_;
};

}  // namespace zen::Small

#pragma once

#include "ui/style/rows.h"

namespace zen {

/// Shows one of two labels, by the state of a toggle.
class SlidingPuzzleToggleLabel : public Component {
 public:
  SlidingPuzzleToggleLabel(Node& numberPuzzle, Node& colorPuzzle)
      : numberPuzzle_(numberPuzzle), colorPuzzle_(colorPuzzle) {}

  void ToggleLabel(bool toggleState) const;

 private:
  Ref<Node> numberPuzzle_, colorPuzzle_;
};

namespace SlidingPuzzle {

/// The row `colors`, which switches between plain and coloured tiles.
style::VantorToggle& LookSwitch(Node& list, bool useColorSlide);

}  // namespace SlidingPuzzle
}  // namespace zen

#pragma once

#include <optional>
#include <vector>

#include "engine/scene/routine.h"
#include "games/sudoku/views/board_grid.h"

namespace zen::Sudoku {

/// The waves that run over the grid on its node. They may overlap: a cell shows its newest flash.
class SudokuFieldAnimations : public Component {
 public:
  enum class Flash { Opaque, Translucent };

  /// From the top row to the bottom one.
  Routine PlayNewGameAnimation();
  /// Outward over the groups that the digit in that cell has completed.
  void CheckAndAnimateLinesAndRegions(const DataGame& board, int center);
  /// Outward over the whole board. A solved board's digits hop as the wave passes; a lost one shakes its head first,
  /// its frame flares in the warning colour, and its digits stay still.
  Routine PlayEndGameAnimation(std::optional<int> center, bool won = true);
  void AnimateBlock(int index, Flash flash) const;

 private:
  void OnCreate() override { grid_ = GetNode().Require<BoardGrid>(); }
  Routine Ripple(int center, std::vector<int> cells);

  Ref<BoardGrid> grid_;
};

}  // namespace zen::Sudoku

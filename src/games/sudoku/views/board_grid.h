#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/box.h"
#include "games/sudoku/views/block.h"

namespace zen::Sudoku {

/// Fills its square node with the rounded frame, the lines and the 81 cells.
class BoardGrid : public Component {
 public:
  Block& GetBlock(int index) const { return *blocks_.at(index); }
  /// The cell under that window point.
  std::optional<int> BlockAt(Vec2 point) const;

  /// Lights the frame in that colour, with a glow around the board, and both fade back into the theme's look.
  void FlashFrame(Color color) const;

  /// A finger has come down on that cell, or has slid onto it.
  Signal<int> BlockTouched;

 private:
  void Build(Node& node) override;

  Ref<Node> cells_;
  Ref<Box> frame_;
  std::vector<Ref<Block>> blocks_;
};

/// Makes a finger that slides across the grid on its node touch each cell that it reaches, once.
class SudokuDragDetector : public Component, public DragHandler {
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  std::optional<int> previouslySelectedBlock_;
};

}  // namespace zen::Sudoku

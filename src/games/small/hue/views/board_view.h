#pragma once

#include "games/small/common/puzzle_board.h"
#include "games/small/hue/views/tile_controller.h"

namespace zen::HuePuzzle {

class BoardView : public Small::PuzzleBoard<TileController> {
 public:
  /// Adds an empty one, scaled to fit `room`.
  static BoardView& In(Node& room);

  /// Replaces every tile.
  void Show(const FieldState& state, Vec2 tilePadding);
  bool IsAnyHovering() const;

 private:
  void Build(Node& root) override;
};

}  // namespace zen::HuePuzzle

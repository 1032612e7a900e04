#pragma once

#include <vector>

#include "games/small/hue/views/tile_controller.h"

namespace zen::HuePuzzle {

/// The tiles of a board. It shows what it is told, and knows no rule.
class BoardView : public Component {
 public:
  /// Adds an empty one, scaled to fit `room`.
  static BoardView& In(Node& room);

  /// Replaces every tile.
  void Show(const FieldState& state, Vec2 tilePadding);
  bool IsAnyHovering() const;

  Signal<TileController&> TileTapped;

 private:
  void Build(Node& root) override;

  std::vector<Ref<TileController>> tileControllers_;
};

}  // namespace zen::HuePuzzle

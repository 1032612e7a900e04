#pragma once

#include <array>

#include "games/small/twenty48/rules/moves.h"
#include "games/small/twenty48/views/tile_controller.h"

namespace zen::Twenty48 {

/// The tray and its tiles. It shows what it is told, and knows no rule.
class BoardView : public Component {
 public:
  /// Adds one, scaled to fit `room`.
  static BoardView& In(Node& room);

  /// Removes every tile, also those in the middle of an animation.
  void ClearGameField();
  /// Fills an empty board with the tiles of that field.
  void InstantiateGameField(const FieldState& field);
  /// The tile grows once the slides have ended.
  void Spawn(const Tile& tile);
  void Play(const Step& step);

  bool IsTilesSliding() const;

 private:
  void Build(Node& root) override;
  TileController& InstantiateTile(const Tile& tile);
  Ref<TileController>& ViewAt(Cell cell) { return tileControllers_.at(cell.y).at(cell.x); }

  TileLayers layers_;
  std::array<std::array<Ref<TileController>, kSide>, kSide> tileControllers_;
};

}  // namespace zen::Twenty48

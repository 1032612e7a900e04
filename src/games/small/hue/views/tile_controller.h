#pragma once

#include "engine/canvas/box.h"
#include "games/small/common/puzzle_tile.h"
#include "games/small/hue/rules/field_state.h"

namespace zen::HuePuzzle {

/// The view of one tile. Its node is named "Index_" and the place where it stands.
class TileController : public Small::PuzzleTile {
 public:
  TileController(const Cell& cell, const Small::BoardGeometry& geometry);

  /// Its place, counted row by row.
  int Index() const { return Place().y * Geometry().grid.x + Place().x; }
  bool IsInteractable() const override { return !isPinned_ && PuzzleTile::IsInteractable(); }

 private:
  void Build(Node& root) override;
  Tween Lift() override;
  void SetDown() override;
  void NameNode() const;

  Color color_;
  bool isPinned_;
  Ref<Box> image_;
};

}  // namespace zen::HuePuzzle

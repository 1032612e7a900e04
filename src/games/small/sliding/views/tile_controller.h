#pragma once

#include "engine/scene/node.h"
#include "games/small/common/puzzle_tile.h"
#include "games/small/sliding/rules/field_state.h"
#include "games/small/sliding/views/board_look.h"

namespace zen::SlidingPuzzle {

/// The view of one tile, or of the hole, which draws nothing. Its node is named "Number_" and its number.
class TileController : public Small::PuzzleTile {
 public:
  TileController(int number, const FieldState& state, const Small::BoardGeometry& geometry, BoardLook look);

  /// At once when the duration is not positive. A slide shorter than a piece's move shows as one.
  void SlideTo(Cell cell, Seconds duration);

  int Number() const { return number_; }
  bool IsSliding() const { return slide_.IsRunning(); }
  /// The face may arrive after the tile, which takes taps again as soon as it is in its cell.
  bool IsGliding() const { return glide_.IsRunning(); }
  bool IsInteractable() const override { return !IsSliding() && PuzzleTile::IsInteractable(); }

 private:
  void Build(Node& root) override;
  void DrawPiece(Node& face) const;
  void DrawNumber(Node& face) const;
  float Radius() const;
  Tween Lift() override;
  void SetDown() override { mark_->SetActive(false); }

  int number_;
  Cell solvedCell_;
  BoardLook look_;
  Ref<Node> face_, mark_;
  Tween slide_, glide_;
};

}  // namespace zen::SlidingPuzzle

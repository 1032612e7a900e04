#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/node.h"
#include "games/small/sliding/rules/field_state.h"
#include "games/small/sliding/views/board_look.h"

namespace zen::SlidingPuzzle {

/// The view of one tile, or of the hole, which draws nothing. Its node is its touch area.
class TileController : public Component {
 public:
  TileController(int number, int boardSize, float tileSize)
      : number_(number), boardSize_(boardSize), tileSize_(tileSize) {}

  /// Gives it its look and its first place.
  void Dress(const FieldState& state, const BoardLook& look);

  /// At once when the duration is not positive.
  void SlideTo(Cell cell, Seconds duration);
  /// Lifts and marks it, until it is set down.
  void StartHover();
  void EndHover(Cell cell);

  int Number() const { return number_; }
  Cell Place() const { return cell_; }
  bool IsSliding() const { return slide_.IsRunning(); }
  /// Only on its way up or down.
  bool IsHover() const { return hover_.IsRunning(); }

 private:
  void HoverTo(Vec2 position);
  Vec2 RestingPosition() const;

  int number_, boardSize_;
  float tileSize_;
  Cell cell_{0};
  Ref<Node> mark_;
  Tween slide_, hover_;
};

}  // namespace zen::SlidingPuzzle

/*
 * Places a tile in its cell, lifts it and sets it down, and turns presses into taps. Both
 * movements share one tween, and while it runs the tile is not interactable, so it raises no tap.
 */
#include "games/small/common/puzzle_tile.h"

#include <utility>

#include "games/small/common/fitted_board.h"
#include "ui/style/buttons.h"

namespace zen::Small {
namespace {

/// Of a cell's edge.
constexpr float kTouchShare = 0.9f;

}  // namespace

Node& PuzzleTile::BuildFace(Node& root) {
  root.Pin(Anchor::kCenter, Vec2{geometry_.tileSize * kTouchShare}, RestingPosition());
  Node& face = root.AddChild("face");
  face.Pin(Anchor::kCenter, geometry_.tileSize - geometry_.tilePadding);
  face_ = face;
  return face;
}

void PuzzleTile::StartHover() {
  hover_.Kill();
  GetNode().BringToFront();
  hover_ = Lift();
}

void PuzzleTile::EndHover(glm::ivec2 place) {
  hover_.Kill();
  GetNode().BringToFront();
  // The new place must be set before `SetDown` and `RestingPosition`, which both rely on it.
  place_ = place;
  SetDown();
  hover_ = Tween::MoveLocal(GetNode(), RestingPosition(), kHoverTime);
}

Vec2 PuzzleTile::RestingPosition() const { return CellCenter(place_, geometry_.grid, geometry_.tileSize); }

void PuzzleTile::OnPointerDown(const PointerEvent&) {
  pressed_ = IsInteractable() && face_;
  if (pressed_) style::ShowPress(*face_, true);
}

void PuzzleTile::OnPointerUp(const PointerEvent& event) {
  // Clearing the flag here lets the face rise again even when the press was cancelled or the tile
  // has begun to move.
  if (std::exchange(pressed_, false) && face_) style::ShowPress(*face_, false);
  // A doomed tile belongs to a board that was replaced in this frame.
  if (!event.cancelled && !GetNode().IsDoomed() && IsInteractable()) Tapped.Raise();
}

}  // namespace zen::Small

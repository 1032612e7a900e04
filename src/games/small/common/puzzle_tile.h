#pragma once

#include "engine/animation/tween.h"
#include "engine/canvas/pointer_handlers.h"

namespace zen::Small {

struct BoardGeometry {
  /// Columns and rows.
  glm::ivec2 grid;
  float tileSize = 0;
  /// By how much a tile is smaller than its cell.
  Vec2 tilePadding{0};
};

/// The view of a tile that can be lifted out of its board and set down elsewhere. Its node is its touch area.
class PuzzleTile : public Component, public PressHandler {
 public:
  /// Its column and row, from the top left. A tile that moves has the place where it is going.
  glm::ivec2 Place() const { return place_; }
  /// Only on its way up or down.
  bool IsHover() const { return hover_.IsRunning(); }
  bool IsInteractable() const override { return !IsHover(); }

  void StartHover();
  /// Moves it to that place, which may be its own, and sets it down.
  void EndHover(glm::ivec2 place);

  /// Raised only while it is interactable.
  Signal<> Tapped;

 protected:
  static constexpr Seconds kHoverTime = 200ms;

  PuzzleTile(glm::ivec2 place, const BoardGeometry& geometry) : place_(place), geometry_(geometry) {}

  /// For `Build`: puts the tile in its place, and returns the node on which it is to be drawn, which sinks a little
  /// under the finger.
  Node& BuildFace(Node& root);
  /// Gives it the look of a lifted tile, and returns the movement.
  virtual Tween Lift() = 0;
  /// Takes that look back. The tile already has its new place.
  virtual void SetDown() = 0;

  const BoardGeometry& Geometry() const { return geometry_; }
  void SetPlace(glm::ivec2 place) { place_ = place; }
  Vec2 RestingPosition() const;

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  glm::ivec2 place_;
  BoardGeometry geometry_;
  Tween hover_;
  Ref<Node> face_;
  bool pressed_ = false;
};

}  // namespace zen::Small

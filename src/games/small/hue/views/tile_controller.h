#pragma once

#include "engine/animation/tween.h"
#include "engine/canvas/box.h"
#include "engine/canvas/pointer_handlers.h"
#include "games/small/hue/rules/field_state.h"

namespace zen::HuePuzzle {

struct BoardGeometry {
  GridSize grid;
  float tileSize = 0;
  /// What a tile is smaller than its cell.
  Vec2 tilePadding{0};
};

/// The view of one tile. Its node is named "Index_" and the place where it stands.
class TileController : public Component, public PressHandler {
 public:
  TileController(const Cell& cell, const BoardGeometry& geometry) : cell_(cell), geometry_(geometry) {}

  int Index() const { return cell_.index; }
  bool IsHover() const { return hover_.IsRunning(); }
  bool IsInteractable() const override { return !cell_.isPinned && !IsHover(); }

  /// Lifts it out of the board.
  void StartHover();
  /// Moves it to that place, which may be its own, and sets it down.
  void EndHover(int index);

  /// Not raised for a pinned tile, or during an animation.
  Signal<> Tapped;

 private:
  void Build(Node& root) override;
  void OnPointerUp(const PointerEvent& event) override;
  Vec2 Center() const;
  void NameNode() const;

  Cell cell_;
  BoardGeometry geometry_;
  Ref<Box> image_;
  Tween hover_;
};

}  // namespace zen::HuePuzzle

#pragma once

#include "engine/animation/tween.h"
#include "engine/canvas/box.h"
#include "engine/canvas/label.h"
#include "games/small/twenty48/rules/field_state.h"
#include "ui/style/motion.h"

namespace zen::Twenty48 {

/// Three nodes that cover each other exactly. Tiles live in the middle one.
struct TileLayers {
  Ref<Node> lowerTileGrid, middleTileGrid, upperTileGrid;
};

/// The view of one tile.
class TileController : public Component {
 public:
  /// How long each of its animations takes.
  static constexpr Seconds kSpeed = style::Motion::kPieceMove;

  explicit TileController(int score) : score_(score) {}

  bool IsSliding() const { return slide_.IsRunning(); }

  /// Grows out of nothing.
  void Appear(Seconds delay);
  void MoveTo(Cell cell);
  /// Slides under `target` and vanishes, and `target` swells to show the value.
  void DeleteMergeTile(Cell cell, Ref<TileController> target, int value, const TileLayers& layers);

 private:
  void Build(Node& root) override;
  void ShowScore();
  void ChangeColorByScore(int score);
  void Absorb(int value, const TileLayers& layers);

  int score_;
  Ref<Box> background_;
  Ref<Label> text_;
  Tween slide_, swell_;
};

}  // namespace zen::Twenty48

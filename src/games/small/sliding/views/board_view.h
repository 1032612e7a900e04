#pragma once

#include "engine/canvas/image.h"
#include "games/small/common/puzzle_board.h"
#include "games/small/sliding/views/tile_controller.h"
#include "ui/style/metrics.h"

namespace zen::SlidingPuzzle {

/// A tray with the views of one board's tiles.
class BoardView : public Small::PuzzleBoard<TileController> {
 public:
  static constexpr float kRadius = style::Dp(16);

  /// Adds one that fits the room.
  static BoardView& In(Node& room);

  /// Replaces the views.
  void Show(const FieldState& state, const BoardLook& look);
  /// The same for an illustration, whose tiles take no pointers.
  void ShowStill(const FieldState& state, const BoardLook& look);
  /// Slides every view that is not where the state has its tile.
  void Follow(const FieldState& state, Seconds duration) const;
  /// Whether any view slides or hovers.
  bool IsMoving() const;
  /// Whether every view shows where it stands: none moves, and no face still glides after its tile.
  bool IsAtRest() const;

  /// Covers the tiles with the whole picture, if there is one.
  void ShowPreviewImage() const;
  void HidePreviewImage() const;

 private:
  void Build(Node& root) override;

  Ref<Image> preview_;
};

}  // namespace zen::SlidingPuzzle

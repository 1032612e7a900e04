#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/image.h"
#include "games/small/sliding/views/tile_controller.h"
#include "ui/style/metrics.h"

namespace zen::SlidingPuzzle {

/// A tray with the views of one board's tiles.
class BoardView : public Component {
 public:
  static constexpr float kRadius = style::Dp(16);

  /// Adds one that fits the room.
  static BoardView& In(Node& room);

  /// Replaces the views.
  void Show(const FieldState& state, const BoardLook& look);
  /// Slides every view that is not where the state has its tile.
  void Follow(const FieldState& state, Seconds duration) const;
  /// Whether any view slides or hovers.
  bool IsMoving() const;

  /// Covers the tiles with the whole picture, if there is one.
  void ShowPreviewImage() const;
  void HidePreviewImage() const;

  /// Hears of a pointer that is lifted after a press on a view. A board that is shown without it takes no pointers.
  std::function<void(TileController&)> onTap;

 private:
  void Build(Node& root) override;
  void AddTile(int number, const FieldState& state, const BoardLook& look);

  Ref<Node> area_;
  Ref<Image> preview_;
  std::vector<Ref<TileController>> tileControllers_;
};

}  // namespace zen::SlidingPuzzle

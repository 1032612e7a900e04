#pragma once

#include <functional>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/core/signal.h"
#include "games/block_puzzle/views/brick.h"

namespace zen::BlockPuzzle {

/// One of the slots under the board. It holds the bricks of the figure dealt into it, lifts them under the finger,
/// and reports the gestures; the game decides whether a drag may start and where the figure lands.
class FigureController : public Component, public DragHandler {
 public:
  /// The figure rests at this size, and grows to the board's as it is lifted.
  static constexpr float kRestScale = 0.55f;

  /// Whether a slot may pick up its figure now.
  std::function<bool()> canStartDragging;
  /// How far above the finger the figure's lowest brick is held, in the slot's units.
  float verticalOffset = 0;
  /// The figure is held no higher than the top of this.
  Ref<Node> middleContainer;

  Signal<FigureController&> PointerUp;
  Signal<FigureController&, Vec2> Dragging;
  Signal<FigureController&, bool> DraggingChange;

  /// The figure's bricks, in the order of its cells.
  std::vector<Ref<NumberedBrick>> bricks;

  Node& Figure() const { return *figure_; }
  bool IsDragging() const { return isDragging_; }
  bool Inactive() const { return inactive_; }
  void SetInactive(bool inactive);
  bool IsEmpty() const { return bricks.empty(); }

  void ClearBricks();
  /// Back at rest at once.
  void ResetPosition();
  /// The lowest and leftmost of the bricks' centres, on the screen.
  Vec2 GetMinAnchor() const;
  /// When dragging: back at rest, and the release runs. True when it was dragging.
  bool DropDragging();
  Vec2 ScreenPointToAnchoredPosition(Vec2 screenPoint) const;

 private:
  void Build(Node& root) override;
  bool CatchesPress() const override { return true; }
  float DragThreshold() const override { return 0; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void Release();
  void Apply();

  Ref<Node> figure_;
  bool isDragging_ = false;
  bool inactive_ = false;
  /// 0 at rest, 1 under the finger.
  float lift_ = 0;
  Vec2 target_{0};
  Tween liftTween_;
};

}  // namespace zen::BlockPuzzle

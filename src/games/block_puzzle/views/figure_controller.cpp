/*
 * Moves a figure between its slot and the pointer. One number, lift_, runs from 0 at rest to 1 at
 * the pointer, and Apply derives position and scale from it and target_; the tweens change only
 * lift_, so a figure can be caught again on its way back. A drag raises DraggingChange, then
 * Dragging as the figure moves, then PointerUp and DraggingChange again; an empty figure moves
 * without these signals.
 */
#include "games/block_puzzle/views/figure_controller.h"

#include <algorithm>
#include <limits>

#include "engine/scene/node.h"
#include "ui/style/motion.h"

namespace zen::BlockPuzzle {
namespace {

constexpr Seconds kLiftTime = 100ms;
constexpr Seconds kReturnTime = 140ms;

}  // namespace

void FigureController::Build(Node& root) {
  figure_ = root.AddChild("figure");
  figure_->Pin(Anchor::kCenter, {0, 0});
  figure_->SetScale(kRestScale);
}

void FigureController::SetInactive(bool inactive) {
  inactive_ = inactive;
  for (const auto& brick : bricks) {
    if (brick) brick->Inactive.SetValue(inactive);
  }
}

void FigureController::ClearBricks() {
  for (const auto& brick : bricks) {
    if (brick) brick->GetNode().Destroy();
  }
  bricks.clear();
}

void FigureController::ResetPosition() {
  liftTween_.Kill();
  lift_ = 0;
  Apply();
}

Vec2 FigureController::GetMinAnchor() const {
  // Each axis is taken apart: bricks at (10, 40) and (30, 20) give (10, 20). With no bricks the
  // result stays at the largest float.
  Vec2 least{std::numeric_limits<float>::max()};
  for (const auto& brick : bricks) {
    if (brick) least = glm::min(least, brick->GetNode().WorldPosition());
  }
  return least;
}

bool FigureController::DropDragging() {
  if (!isDragging_) return false;
  // With lift_ already 0, PointerUp finds the figure in its slot and Release starts no return.
  ResetPosition();
  Release();
  return true;
}

Vec2 FigureController::ScreenPointToAnchoredPosition(Vec2 screenPoint) const {
  const Vec2 local = GetNode().ToLocal(screenPoint);
  float lowest = 0;
  for (const auto& brick : bricks) {
    if (brick) lowest = std::min(lowest, brick->GetNode().LocalPosition().y);
  }
  const float top = middleContainer ? GetNode().ToLocal(middleContainer->WorldRect().max).y : local.y;
  // With the pointer at 50, an offset of 30 and the lowest brick at -20, the figure goes to 100 if
  // the container leaves room, which puts that brick at 80, the offset above the pointer. The
  // inner max keeps the upper bound from falling under 0, which std::clamp needs.
  const float y = std::clamp(local.y + verticalOffset - lowest, 0.0f, std::max(0.0f, lowest + top));
  return {local.x, y};
}

void FigureController::OnBeginDrag(const PointerEvent& event) {
  if (inactive_ || (canStartDragging && !canStartDragging())) return;
  isDragging_ = true;
  if (!IsEmpty()) DraggingChange.Raise(*this, true);
  target_ = ScreenPointToAnchoredPosition(event.position);
  liftTween_.Kill();
  liftTween_ = Tween::Value<float>(*this, lift_, 1, kLiftTime, [this](float lift) {
                 lift_ = lift;
                 Apply();
               }).Ease(Ease::OutQuad);
  for (const auto& brick : bricks) {
    if (brick) brick->SetShadow(NumberedBrick::ShadowState::Up);
  }
}

void FigureController::OnDrag(const PointerEvent& event) {
  if (!isDragging_) return;
  target_ = ScreenPointToAnchoredPosition(event.position);
  Apply();
}

void FigureController::OnEndDrag(const PointerEvent& /*event*/) {
  if (isDragging_) Release();
}

void FigureController::Release() {
  // Cleared first, so the way back raises no Dragging.
  isDragging_ = false;
  if (!IsEmpty()) {
    PointerUp.Raise(*this);
    DraggingChange.Raise(*this, false);
  }
  if (lift_ == 0) return;
  liftTween_.Kill();
  liftTween_ = Tween::Value<float>(*this, lift_, 0, kReturnTime, [this](float lift) {
                 lift_ = lift;
                 Apply();
               }).Ease(style::Motion::kPieceEase);
  for (const auto& brick : bricks) {
    if (brick) brick->SetShadow(NumberedBrick::ShadowState::Down);
  }
}

void FigureController::Apply() {
  figure_->SetPosition(target_ * lift_);
  figure_->SetScale(kRestScale + (1 - kRestScale) * lift_);
  // While the figure still rises to the finger it moves too, and the preview follows it.
  if (isDragging_ && !IsEmpty()) Dragging.Raise(*this, figure_->WorldPosition());
}

}  // namespace zen::BlockPuzzle

/*
 * Scrolls by moving the content node, whose position is the only record of the offset, so other
 * code may move it too. A drag, a wheel target or a velocity drives it: the drag holds off the
 * other two, and the wheel target goes before the velocity. The handlers set these, and the late
 * update advances them through `Coast`, then announces an offset that differs from the last one
 * announced.
 */
#include "engine/canvas/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/canvas/layers.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"

namespace zen {
namespace {

// Distances are in the view's units, rates per second.
constexpr float kGive = 0.35f;
constexpr float kFriction = 2.8f;
constexpr float kSpringRate = 16;
constexpr float kWheelRate = 22;
constexpr float kWheelStep = 200;
constexpr float kRestingSpeed = 20;
constexpr float kCatchingSpeed = 600;
constexpr float kTopSpeed = 15'000;
constexpr float kRestingDistance = 0.5f;

/// Scales the part of `offset` that lies beyond the ends.
float ScaleOvershoot(float offset, float max, float factor) {
  // With a max of 1000 and a factor of 0.35, an offset of 1100 becomes 1035; the inverse factor
  // takes 1035 back to 1100.
  const float inside = std::clamp(offset, 0.0f, max);
  return inside + (offset - inside) * factor;
}

}  // namespace

void ScrollView::Build(Node& node) {
  node.GetOrAdd<Mask>();
  content_ = node.AddChild("content");
  content_->SetPivot(Anchor::kTopLeft);
}

void ScrollView::SetContent(Node& content) {
  Stop();
  content_ = content;
  Vec2 pivot = content.Pivot();
  // Only the pivot along the scrolling axis is moved to the start, since `Offset` reads the
  // position as the distance from there.
  pivot[Index(axis_)] = Anchor::kTopLeft[Index(axis_)];
  content.SetPivot(pivot);
  GetNode().InvalidateLayout();
}

float ScrollView::Offset() const { return axis_ == Axis::Vertical ? content_->Position().y : -content_->Position().x; }

float ScrollView::MaxOffset() const {
  const float overhang = (content_->Size() - GetNode().Size())[Index(axis_)];
  // An overhang of half a unit or less counts as none, so a rounding error does not make fitting
  // content scroll.
  return overhang > kRestingDistance ? overhang : 0;
}

void ScrollView::ScrollTo(float offset) {
  Stop();
  // `MaxOffset` reads sizes, so the layout must be current before the clamp.
  ForceLayout();
  MoveTo(std::clamp(offset, 0.0f, MaxOffset()));
}

void ScrollView::SetVelocity(float velocity) {
  velocity_ = std::clamp(velocity, -kTopSpeed, kTopSpeed);
  wheelTarget_.reset();
}

SizeRequest ScrollView::Measure(Axis axis, Items children) const {
  const SizeRequest content = Largest(children);
  return axis == axis_ ? SizeRequest{.preferred = content.preferred, .flexible = 1} : content;
}

void ScrollView::Arrange(Axis axis, Items children) {
  const auto content = std::ranges::find(children, content_.Get(), &LayoutItem::node);
  if (axis != axis_ || content == children.end()) return;
  const SizeRequest& request = content->request;
  Resize(*content_, axis, request.Filling(std::max(request.preferred, GetNode().Size()[Index(axis)])));
}

bool ScrollView::AcceptsDrag(Vec2 travel) const { return content_ && MaxOffset() > 0 && RunsAlong(travel, axis_); }

bool ScrollView::CatchesPress() const {
  // Wheel scrolling keeps the velocity at zero and so never catches a press; nor does content at
  // or beyond an end.
  return content_ && std::abs(velocity_) > kCatchingSpeed && Offset() > 0 && Offset() < MaxOffset();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  SetVelocity(0);
  // Content grabbed beyond an end already shows the resisted offset. Undoing the resistance here
  // keeps the first `OnDrag` from making it jump.
  pulledTo_ = ScaleOvershoot(Offset(), MaxOffset(), 1 / kGive);
  // Starting at the press counts the travel made before the drag began.
  lastPointer_ = event.pressPosition;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  // `Stop` may have ended the pull in the middle of a drag; the remaining moves are then ignored.
  if (!pulledTo_ || !content_) return;
  *pulledTo_ += OffsetChange(event.position - std::exchange(lastPointer_, event.position));
  MoveTo(ScaleOvershoot(*pulledTo_, MaxOffset(), kGive));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (!std::exchange(pulledTo_, std::nullopt) || !content_) return;
  // Content let go beyond an end takes no velocity from the pointer; `Coast` springs it back.
  if (Offset() >= 0 && Offset() <= MaxOffset()) SetVelocity(OffsetChange(event.velocity));
}

bool ScrollView::OnWheel(Vec2 notches) {
  // A horizontal view also follows the vertical wheel when there is no sideways movement.
  const float steps = axis_ == Axis::Horizontal && notches.x != 0 ? notches.x : -notches.y;
  if (!content_ || pulledTo_ || steps == 0) return false;
  // Counting from the pending target adds up quick notches: three from 0 aim at 600, however far
  // the content has come.
  const float from = wheelTarget_.value_or(Offset());
  const float to = std::clamp(from + steps * kWheelStep, 0.0f, MaxOffset());
  if (to == from) return false;
  velocity_ = 0;
  wheelTarget_ = to;
  return true;
}

void ScrollView::OnLateUpdate() {
  if (!content_) return Stop();
  if (!pulledTo_) Coast(static_cast<float>(Slot<Clock>().UnscaledFrameTime().count()));
  if (std::exchange(announced_, Offset()) != Offset()) Scrolled.Raise(announced_);
}

void ScrollView::Stop() {
  SetVelocity(0);
  pulledTo_.reset();
}

float ScrollView::OffsetChange(Vec2 windowMovement) const {
  // A movement is a difference of points, so only the linear part of the transform applies.
  const Vec2 local = GetNode().LocalToWorld().Inverse().linear * windowMovement;
  return axis_ == Axis::Vertical ? local.y : -local.x;
}

void ScrollView::MoveTo(float offset) {
  Vec2 position = content_->Position();
  position[Index(axis_)] = axis_ == Axis::Vertical ? offset : -offset;
  content_->SetPosition(position);
}

void ScrollView::Coast(float seconds) {
  // It may only seem to be beyond the end, because the content has yet to grow.
  if (Offset() > MaxOffset()) ForceLayout();
  const float offset = Offset();
  const float inside = std::clamp(offset, 0.0f, MaxOffset());
  if (wheelTarget_) {
    // The content may have shrunk since the target was set.
    const float target = std::min(*wheelTarget_, MaxOffset());
    // Exponential decay makes the glide independent of the frame rate: after 1/60 s about 69% of
    // the distance is left.
    const float left = (offset - target) * std::exp(-kWheelRate * seconds);
    if (std::abs(left) < kRestingDistance) wheelTarget_.reset();
    MoveTo(wheelTarget_ ? target + left : target);
  } else if (offset != inside) {
    SpringTo(inside, seconds);
  } else if (velocity_ != 0) {
    // This may overshoot an end; the next frame then springs back, starting with the velocity that
    // is left.
    MoveTo(offset + velocity_ * seconds);
    velocity_ *= std::exp(-kFriction * seconds);
    if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
  }
}

// A critically damped spring, solved exactly, so that a long frame cannot upset it.
void ScrollView::SpringTo(float end, float seconds) {
  const float overshoot = Offset() - end;
  const float drift = (velocity_ + kSpringRate * overshoot) * seconds;
  const float decay = std::exp(-kSpringRate * seconds);
  const float left = (overshoot + drift) * decay;
  // A change of sign means that the spring would pass the end, so it stops there instead of
  // swinging inside.
  const bool arrived = left * overshoot <= 0 || std::abs(left) < kRestingDistance;
  velocity_ = arrived ? 0 : (velocity_ - kSpringRate * drift) * decay;
  MoveTo(arrived ? end : end + left);
}

}  // namespace zen

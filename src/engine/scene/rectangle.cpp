/*
 * Keeps a rectangle's anchors, pivot, offsets and turn as plain values, and derives everything
 * else from them. Setters store a value and report through `OnMoved` or `OnSizeChanged` only when
 * something really changed. The size is cached and worked out anew by `UpdateSize` from the
 * parent's size. Transforms are not cached: each call walks up the chain of `frame_` pointers to
 * the root.
 */
#include "engine/scene/rectangle.h"

#include <cmath>
#include <utility>

namespace zen {
namespace {

// The numbers go in by column, so 90 degrees takes (1, 0) to (0, 1): anticlockwise with y upward.
glm::mat2 Turn(float degrees) {
  if (degrees == 0) return glm::mat2{1};
  const float sine = std::sin(glm::radians(degrees));
  const float cosine = std::cos(glm::radians(degrees));
  return {cosine, sine, -sine, cosine};
}

}  // namespace

Rectangle& Rectangle::Stretch(Insets insets) { return SetAnchors({0, 0}, {1, 1}).SetOffsets(insets); }

Rectangle& Rectangle::Pin(Vec2 anchor, Vec2 size, Vec2 offset) {
  return SetAnchors(anchor, anchor).SetPivot(anchor).SetSizeOffset(size).SetPosition(offset);
}

Rectangle& Rectangle::SetFrame(const Rect& frame) {
  // The position depends on the pivot held now, so a later `SetPivot` shifts the rectangle off
  // `frame`.
  return SetAnchors({0, 0}, {0, 0}).SetSizeOffset(frame.Size()).SetPosition(frame.PointAt(pivot_));
}

Rectangle& Rectangle::SetAnchors(Vec2 min, Vec2 max) {
  Move(anchorMin_, min).Move(anchorMax_, max).UpdateSize();
  return *this;
}

Rectangle& Rectangle::SetPivot(Vec2 pivot) { return Move(pivot_, pivot); }

Rectangle& Rectangle::SetExtent(int axis, float extent) {
  // The anchors close on the point that `AnchorPoint` already gives, so the pivot stays in place:
  // 0 and 1 with a pivot of 0.5 both become 0.5.
  anchorMin_[axis] = anchorMax_[axis] = std::lerp(anchorMin_[axis], anchorMax_[axis], pivot_[axis]);
  sizeOffset_[axis] = extent;
  UpdateSize();
  return *this;
}

Rectangle& Rectangle::SetSizeOffset(Vec2 offset) {
  sizeOffset_ = offset;
  UpdateSize();
  return *this;
}

Insets Rectangle::Offsets() const {
  // With position 0, size offset -20 and pivot 0.5, low is 10 and high is -10, which gives an
  // inset of 10 on both sides.
  const Vec2 low = position_ - sizeOffset_ * pivot_;
  const Vec2 high = low + sizeOffset_;
  return {.left = low.x, .top = -high.y, .right = -high.x, .bottom = low.y};
}

Rectangle& Rectangle::SetOffsets(Insets offsets) {
  // The size offset must be set first, because the position is computed from the new
  // `sizeOffset_`.
  return SetSizeOffset(-offsets.Total()).SetPosition(Vec2{offsets.left, offsets.bottom} + sizeOffset_ * pivot_);
}

Rectangle& Rectangle::SetWorldPosition(Vec2 position) {
  // `LocalToParent` adds the shift again, so it is taken off here.
  return SetLocalPosition((frame_ ? frame_->ToLocal(position) : position) - shift_);
}

Rectangle& Rectangle::SetRotation(float degrees) {
  if (std::exchange(rotation_, degrees) != degrees) OnMoved();
  return *this;
}

Affine Rectangle::LocalToParent() const {
  const glm::mat2 turn = Turn(rotation_);
  return {{turn[0] * scale_.x, turn[1] * scale_.y}, LocalPosition() + shift_};
}

Affine Rectangle::LocalToWorld() const { return frame_ ? frame_->LocalToWorld() * LocalToParent() : LocalToParent(); }

Rectangle& Rectangle::CopyPlaceOf(const Rectangle& other) {
  SetAnchors(other.anchorMin_, other.anchorMax_).SetPivot(other.pivot_).SetSizeOffset(other.sizeOffset_);
  return SetPosition(other.position_).SetShift(other.shift_).SetScale(other.scale_).SetRotation(other.rotation_);
}

void Rectangle::PlaceIn(const Rectangle& parent) {
  frame_ = &parent;
  UpdateSize();
}

void Rectangle::KeepPlaceIn(const Rectangle& parent) {
  // Maps the old parent's local space to the new one's. It needs a current parent, and must be
  // computed before `PlaceIn` replaces `frame_`.
  const Affine change = parent.LocalToWorld().Inverse() * frame_->LocalToWorld();
  const Vec2 position = change * LocalPosition();
  const Vec2 size = size_;
  PlaceIn(parent);
  // Makes up for the new parent's size: if a width of 100 became 160 in `PlaceIn`, the size offset
  // drops by 60.
  SetSizeOffset(sizeOffset_ + size - size_).SetLocalPosition(position);
  SetScale(scale_ * Vec2{glm::length(change.linear[0]), glm::length(change.linear[1])});
  SetRotation(rotation_ + glm::degrees(std::atan2(change.linear[0].y, change.linear[0].x)));
}

void Rectangle::UpdateSize() {
  // In a parent 200 wide, anchors at 0.25 and 0.75 with an offset of 10 give 110. Without a parent
  // the offset alone is the size.
  const Vec2 size = (frame_ ? frame_->size_ : Vec2{0}) * (anchorMax_ - anchorMin_) + sizeOffset_;
  if (std::exchange(size_, size) != size) OnSizeChanged();
}

Rectangle& Rectangle::Move(Vec2& member, Vec2 value) {
  if (std::exchange(member, value) != value) OnMoved();
  return *this;
}

Vec2 Rectangle::AnchorPoint() const {
  return frame_ ? frame_->LocalRect().PointAt(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_) : Vec2{0};
}

}  // namespace zen

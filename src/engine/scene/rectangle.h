#pragma once

#include "engine/core/geometry.h"

namespace zen {

/// Points of a rectangle, as fractions of its size: for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

/// A node's place within its parent. A new one fills its parent.
///
/// The two anchors are fractions of the parent; the size is the span between them plus `SizeOffset`. The pivot is the
/// origin of the local space, and the point that scaling and rotation keep still. World space is the window's pixels,
/// from its bottom left.
class Rectangle {
 public:
  /// Fills the parent, up to these distances from its edges.
  Rectangle& Stretch(Insets insets = {});
  /// Takes a fixed size, and lays its own `anchor` point `offset` away from the same point of the parent.
  Rectangle& Pin(Vec2 anchor, Vec2 size, Vec2 offset = {0, 0});
  /// Covers `frame`, given from the parent's bottom left corner.
  Rectangle& SetFrame(const Rect& frame);

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Rectangle& SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot_; }
  Rectangle& SetPivot(Vec2 pivot);

  Vec2 Size() const { return size_; }
  float Width() const { return size_.x; }
  float Height() const { return size_.y; }
  /// Each of these fixes the size: along its axes the anchors close to one point.
  Rectangle& SetSize(Vec2 size) { return SetWidth(size.x).SetHeight(size.y); }
  Rectangle& SetWidth(float width) { return SetExtent(0, width); }
  Rectangle& SetHeight(float height) { return SetExtent(1, height); }
  Rectangle& SetExtent(int axis, float extent);
  Vec2 SizeOffset() const { return sizeOffset_; }
  Rectangle& SetSizeOffset(Vec2 offset);

  /// The distances of the edges from the anchors, inward.
  Insets Offsets() const;
  Rectangle& SetOffsets(Insets offsets);

  /// Of the pivot, from its place between the anchors.
  Vec2 Position() const { return position_; }
  Rectangle& SetPosition(Vec2 position) { return Move(position_, position); }
  /// Of the pivot, in the parent's local space.
  Vec2 LocalPosition() const { return AnchorPoint() + position_; }
  Rectangle& SetLocalPosition(Vec2 position) { return SetPosition(position - AnchorPoint()); }
  Vec2 WorldPosition() const { return LocalToWorld().translation; }
  Rectangle& SetWorldPosition(Vec2 position);
  /// A further displacement that no layout touches: for animations.
  Vec2 Shift() const { return shift_; }
  Rectangle& SetShift(Vec2 shift) { return Move(shift_, shift); }

  Vec2 Scale() const { return scale_; }
  Rectangle& SetScale(Vec2 scale) { return Move(scale_, scale); }
  Rectangle& SetScale(float scale) { return SetScale(Vec2{scale}); }
  /// In degrees, anticlockwise.
  float Rotation() const { return rotation_; }
  Rectangle& SetRotation(float degrees);

  Rect LocalRect() const { return Rect::At(-pivot_ * size_, size_); }
  Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }
  Affine LocalToParent() const;
  Affine LocalToWorld() const;
  Vec2 ToWorld(Vec2 local) const { return LocalToWorld() * local; }
  Vec2 ToLocal(Vec2 world) const { return LocalToWorld().Inverse() * world; }

  /// Takes over another rectangle's anchors, pivot, size, position, scale and rotation.
  Rectangle& CopyPlaceOf(const Rectangle& other);

 protected:
  Rectangle() = default;
  ~Rectangle() = default;

  void PlaceIn(const Rectangle& parent);
  /// Moves to another parent without moving on the screen.
  void KeepPlaceIn(const Rectangle& parent);
  void UpdateSize();

 private:
  virtual void OnMoved() = 0;
  virtual void OnSizeChanged() = 0;

  Rectangle& Move(Vec2& member, Vec2 value);
  Vec2 AnchorPoint() const;

  const Rectangle* frame_ = nullptr;
  Vec2 anchorMin_{0}, anchorMax_{1}, pivot_{0.5f};
  Vec2 position_{0}, shift_{0}, sizeOffset_{0}, size_{0}, scale_{1};
  float rotation_ = 0;
};

}  // namespace zen

#pragma once

#include <optional>

#include "engine/canvas/graphic.h"
#include "engine/graphics/shapes.h"

namespace zen {

/// A rounded rectangle. Its colour is the fill alone: to fade border and shadow too, use a `FadeGroup`.
class Box : public Graphic {
 public:
  /// The radius that makes a pill or a circle.
  static constexpr float kPill = 1e4f;

  explicit Box(Color fill = kWhite, float radius = 0) : Box(BoxStyle{.fill = fill, .corners = Corners::All(radius)}) {}
  explicit Box(const BoxStyle& style) : Graphic(style.fill), style_(style) {}

  BoxStyle Style() const;
  void SetRadius(float radius) { SetCorners(Corners::All(radius)); }
  void SetCorners(Corners corners) { SetLook(style_.corners, corners); }
  void SetBorder(Border border) { SetLook(style_.border, border); }
  void SetGradient(std::optional<Gradient> gradient) { SetLook(style_.gradient, gradient); }
  void SetShadow(Shadow shadow) { SetLook(style_.shadow, shadow); }

  void Draw(DrawList& list) const override;
  void CopyLookTo(Node& node) const override { node.Add<Box>(Style()); }

 private:
  BoxStyle style_;
};

}  // namespace zen

#pragma once

#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/core/geometry.h"

namespace zen {

enum class LineShape { Open, Closed };

/// A line of one width through points of its node's local space, with round ends and round joints, drawn with
/// smooth edges at any size. A single point is a dot. Where the line crosses itself, and at its joints, a translucent
/// colour shows twice: give a line that fades the colour it fades over instead.
class LineGraphic : public Graphic {
 public:
  explicit LineGraphic(float width, Color color = kWhite) : Graphic(color), width_(width) {}

  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::vector<Vec2> points) { SetLook(points_, std::move(points)); }
  float Width() const { return width_; }
  void SetWidth(float width) { SetLook(width_, width); }
  /// A closed line also joins its last point to its first, as a border does.
  void SetShape(LineShape shape) { SetLook(shape_, shape); }

  void Draw(DrawList& list) const override;
  void CopyLookTo(Node& node) const override;

 private:
  std::vector<Vec2> points_;
  float width_;
  LineShape shape_ = LineShape::Open;
};

}  // namespace zen

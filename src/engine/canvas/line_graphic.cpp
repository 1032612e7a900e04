#include "engine/canvas/line_graphic.h"

#include "engine/graphics/draw_list.h"

namespace zen {

// Each stretch is drawn with round ends, which make the joints: the ends of two stretches meet in one circle.
void LineGraphic::Draw(DrawList& list) const {
  if (points_.empty() || !(width_ > 0) || Alpha() <= 0) return;
  const Stroke stroke{.width = width_, .color = GetColor(), .cap = LineCap::Round};
  if (points_.size() == 1) return list.AddLine(points_[0], points_[0], stroke);
  for (std::size_t end = 1; end < points_.size(); ++end) list.AddLine(points_[end - 1], points_[end], stroke);
  if (shape_ == LineShape::Closed && points_.size() > 2) list.AddLine(points_.back(), points_.front(), stroke);
}

void LineGraphic::CopyLookTo(Node& node) const {
  auto& copy = node.Add<LineGraphic>(width_, GetColor());
  copy.SetPoints(points_);
  copy.SetShape(shape_);
}

}  // namespace zen

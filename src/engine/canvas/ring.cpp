/*
 * Draws one arc around the node's centre, swept in proportion to the fill.
 */
#include "engine/canvas/ring.h"

#include <algorithm>

#include "engine/graphics/draw_list.h"

namespace zen {

void Ring::SetFillAmount(float amount) { SetLook(fill_, std::clamp(amount, 0.0f, 1.0f)); }

void Ring::Draw(DrawList& list) const {
  const Rect rect = GetNode().LocalRect();
  // A 100 by 60 node with thickness 10 gives 25.
  const float radius = (std::min(rect.Width(), rect.Height()) - thickness_) / 2;
  if (fill_ > 0 && radius > 0) list.AddArc(rect.Center(), radius, {.sweep = 360 * fill_}, {thickness_, GetColor()});
}

}  // namespace zen

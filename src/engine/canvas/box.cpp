/*
 * Draws with the present colour as the fill, because `style_` keeps the one given at construction.
 */
#include "engine/canvas/box.h"

#include "engine/graphics/draw_list.h"

namespace zen {

BoxStyle Box::Style() const {
  BoxStyle style = style_;
  style.fill = GetColor();
  return style;
}

void Box::Draw(DrawList& list) const { list.AddBox(GetNode().LocalRect(), Style()); }

}  // namespace zen

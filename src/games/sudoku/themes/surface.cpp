/*
 * Paints a box in its colour and then, if a material is set, tiles the picture over it within the
 * same corners.
 */
#include "games/sudoku/themes/surface.h"

#include "engine/graphics/draw_list.h"
#include "ui/style/metrics.h"

namespace zen::Sudoku {

void Surface::SetFinish(Color color, Material material) {
  SetColor(color);
  SetLook(material_, material.empty() ? Picture() : Picture::Load(material));
}

void Surface::DrawPatch(DrawList& list, const Rect& rect) const {
  const BoxStyle box = Style();
  list.AddBox(rect, box);
  if (!material_) return;
  // Counts tiles rather than stretching: where Dp(1) is 2, a picture 100 wide repeats twice across
  // a rect 400 wide.
  const Vec2 repeats = rect.Size() / (material_.Size() * style::Dp(1));
  list.AddPicture(rect, material_, {.window = {{0, 0}, repeats}, .corners = box.corners});
}

}  // namespace zen::Sudoku

/*
 * Sizes a node for the given cell counts and pins one well per cell, at the place where AddCell
 * would also put a tile.
 */
#include "games/small/twenty48/views/tray.h"

#include "ui/style/cards.h"

namespace zen::Twenty48 {

Node& AddCell(Node& parent, std::string name, Cell cell, Cell grid) {
  Node& node = parent.AddChild(std::move(name));
  node.Pin(Anchor::kCenter, Vec2{kTileSize - kTileGap}, CenterOf(cell, grid));
  return node;
}

void MakeTray(Node& node, Cell grid) {
  // For the default grid this comes to exactly kBoardWidth, since kTileSize already leaves one gap
  // out.
  node.SetSize(Vec2(grid) * kTileSize + kTileGap);
  style::Fill(node, style::Tone::Line, style::kCardRadius);
  const Color well = style::PaletteAt(node).paper.WithAlpha(0.55f);
  for (int row = 0; row < grid.y; ++row) {
    for (int column = 0; column < grid.x; ++column) {
      AddCell(node, "well", {column, row}, grid).Add<Box>(well, style::kTileRadius);
    }
  }
}

}  // namespace zen::Twenty48

#include "games/levelpack/dot_connect/views/grid_cell.h"

namespace zen::dot_connect {

std::vector<GridCell::Part*> GridCell::AllLineSegements() {
  return {&endUnConnected,    &endTop,           &endBottom,          &endLeft,
          &endRight,          &straightVertical, &straightHorizontal, &unconnectedTop,
          &unconnectedBottom, &unconnectedLeft,  &unconnectedRight,   &cornerTopLeft,
          &cornerTopRight,    &cornerBottomLeft, &cornerBottomRight};
}

void GridCell::Setup(bool, bool, bool, bool, bool, bool) {}
void GridCell::SetLineSegment(bool, bool, bool, bool, bool) {}
void GridCell::SetColor(Color color) { activeColor = color; }
void GridCell::SetPlaced(Color) {}
void GridCell::ClearLineSegment() {}
void GridCell::ShowHint(bool) {}

}  // namespace zen::dot_connect

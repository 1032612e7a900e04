#pragma once

#include <array>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace zen::dot_connect {

/// The view of one cell of the grid: its ground, a block, the tint of a placed line, the mark of a hinted dot, the
/// strokes and dot of the line that passes, and the board's outline on the sides that face no board.
class GridCell : public Component {
 public:
  /// One of the cell's pictures: a child node, shown or hidden.
  using Part = Ref<Node>;

  Part background, block, placed, hint;
  Part endUnConnected, endTop, endBottom, endLeft, endRight, straightVertical, straightHorizontal, unconnectedTop,
      unconnectedBottom, unconnectedLeft, unconnectedRight, cornerTopLeft, cornerTopRight, cornerBottomLeft,
      cornerBottomRight;
  Part topLine, bottomLine, leftLine, rightLine;
  Part topBorder, bottomBorder, leftBorder, rightBorder;
  Part topLeftCorner, topRightCorner, bottomLeftCorner, bottomRightCorner;
  Color activeColor = kWhite;

  /// The pictures of a line's strokes and dot, in this order.
  std::vector<Part*> AllLineSegements();

  void Setup(bool blank, bool isBlock, bool topBlank, bool bottomBlank, bool leftBlank, bool rightBlank);
  void SetLineSegment(bool isEnd, bool top, bool bottom, bool left, bool right);
  /// Gives the line's strokes and dot that colour.
  void SetColor(Color color);
  /// Shows the placed tint in that colour, at the tint's own alpha.
  void SetPlaced(Color color);
  void ClearLineSegment();
  void ShowHint(bool show);

  Node& RectT() const { return GetNode(); }
};

}  // namespace zen::dot_connect

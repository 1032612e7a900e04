#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "games/levelpack/kit/object_pool.h"

namespace zen::dot_connect {

/// The lines' colours: eight that stay apart for players who see red and green alike, each dark enough to stand on
/// the white board. Lines beyond the eighth take them round again, told apart by the mark on their dots.
std::vector<Color> LineColors();

/// What a dot carries inside, so that lines of one colour differ.
enum class DotMark { None, Ring, Diamond };

/// The colours and measures of the cell art, in the cell's own units.
struct GridCellLook {
  float size = 120;
  Color ground = kWhite;
  Color block = Color::Hex(0xD9D2C4);
  Color gridLine = Color::Hex(0xE4DED2);
  Color border = Color::Hex(0x5A6275);
  Color hint = Color::Hex(0x22293A);
  float gridLineWidth = 3;
  float borderWidth = 7;
  /// Of the line, to each side of its middle.
  float strokeHalfWidth = 19;
  float dotDiameter = 66;
  /// The ring round a hinted dot.
  float hintGap = 3, hintWidth = 4;
  float placedAlpha = 0.22f;
};

/// The view of one cell of the grid: its ground, a block, the tint of a placed line, the mark of a hinted dot, the
/// strokes and dot of the line that passes, and the board's outline on the sides that face no board.
class GridCell : public Component {
 public:
  /// One of the cell's pictures: a child node, shown or hidden. A picture of the line is made when it first shows,
  /// and is null until then.
  using Part = Ref<Node>;

  explicit GridCell(const GridCellLook& look = {}) : look_(look) {}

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
  void ClearPlaced();
  void ShowHint(bool show);
  /// The mark inside this cell's dot, if it is one.
  void SetDotMark(DotMark mark);

  Node& RectT() const { return GetNode(); }

  /// Gives every graphic on and under the node that colour, except the dots' marks, which stay white.
  static void Tint(Node& node, Color color);

 protected:
  void Build(Node& root) override;

 private:
  /// The picture of `AllLineSegements` at that index, in the line's colour and with the dot's mark.
  Ref<Node> BuildLinePart(std::size_t index);

  GridCellLook look_;
  DotMark dotMark_ = DotMark::None;
};

/// The pool's template of the game's own cell art.
levelpack::ObjectTemplate GridCellTemplate(const GridCellLook& look);

}  // namespace zen::dot_connect

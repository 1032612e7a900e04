#include "games/levelpack/dot_connect/views/grid_cell.h"

#include <array>

#include "engine/canvas/box.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/line_graphic.h"
#include "engine/canvas/ring.h"

namespace zen::dot_connect {
namespace {

constexpr char kMarkRing[] = "mark_ring";
constexpr char kMarkDiamond[] = "mark_diamond";

void Show(GridCell::Part& part, bool shown) {
  if (part) part->SetActive(shown);
}

Node& AddPart(Node& root, const char* name) {
  Node& part = root.AddChild(name);
  part.Stretch();
  part.SetActive(false);
  return part;
}

/// A band along one edge (at `anchor`, the middle of that edge) or a square in one corner, of a fixed size in the
/// cell's units.
Node& AddEdge(Node& root, const char* name, Vec2 anchor, Vec2 size, Color color) {
  Node& part = root.AddChild(name);
  part.Pin(anchor, size);
  part.Add<Box>(color);
  part.SetActive(false);
  return part;
}

/// A border band reaches a hair into a neighbour that has a border too, so that the two meet without a seam.
void Reach(GridCell::Part& band, Vec2 anchor, Vec2 size, bool lowSideOpen, bool highSideOpen) {
  constexpr float kOverlap = 1.5f;
  if (!band) return;
  const float low = lowSideOpen ? kOverlap : 0, high = highSideOpen ? kOverlap : 0;
  const bool horizontal = anchor.y != 0.5f;
  const Vec2 grow = horizontal ? Vec2{low + high, 0} : Vec2{0, low + high};
  const Vec2 shift = horizontal ? Vec2{(high - low) / 2, 0} : Vec2{0, (high - low) / 2};
  band->Pin(anchor, size + grow, shift);
}

/// The picture of one of a line's parts: the cell's middle and the middles of its sides that the stroke joins, in
/// halves of the cell, and whether it holds a dot.
struct LinePicture {
  const char* name;
  bool isEnd;
  std::vector<Vec2> points;
};

/// In the order of `AllLineSegements`.
const std::vector<LinePicture>& LinePictures() {
  const Vec2 top{0, 1}, bottom{0, -1}, left{-1, 0}, right{1, 0}, middle{0, 0};
  static const std::vector<LinePicture> kShapes{
      {"end", true, {}},
      {"end_top", true, {middle, top}},
      {"end_bottom", true, {middle, bottom}},
      {"end_left", true, {middle, left}},
      {"end_right", true, {middle, right}},
      {"straight_vertical", false, {top, bottom}},
      {"straight_horizontal", false, {left, right}},
      {"loose_top", false, {middle, top}},
      {"loose_bottom", false, {middle, bottom}},
      {"loose_left", false, {middle, left}},
      {"loose_right", false, {middle, right}},
      {"corner_top_left", false, {top, middle, left}},
      {"corner_top_right", false, {top, middle, right}},
      {"corner_bottom_left", false, {bottom, middle, left}},
      {"corner_bottom_right", false, {bottom, middle, right}},
  };
  return kShapes;
}

void ShowMark(Node& part, DotMark mark) {
  Node* dot = part.Find("dot");
  if (!dot) return;
  if (Node* ring = dot->Find(kMarkRing)) ring->SetActive(mark == DotMark::Ring);
  if (Node* diamond = dot->Find(kMarkDiamond)) diamond->SetActive(mark == DotMark::Diamond);
}

}  // namespace

std::vector<GridCell::Part*> GridCell::AllLineSegements() {
  return {&endUnConnected,    &endTop,           &endBottom,          &endLeft,
          &endRight,          &straightVertical, &straightHorizontal, &unconnectedTop,
          &unconnectedBottom, &unconnectedLeft,  &unconnectedRight,   &cornerTopLeft,
          &cornerTopRight,    &cornerBottomLeft, &cornerBottomRight};
}

void GridCell::Build(Node& root) {
  background = AddPart(root, "background");
  background->Add<Box>(look_.ground);
  block = AddPart(root, "block");
  block->Stretch(Insets::All(look_.size * 0.06f));
  block->Add<Box>(look_.block, look_.size * 0.16f);
  placed = AddPart(root, "placed");
  placed->Add<Box>(kWhite.WithAlpha(look_.placedAlpha));

  const float line = look_.gridLineWidth;
  const float side = look_.size;
  topLine = AddEdge(root, "top_line", Anchor::kTop, {side, line}, look_.gridLine);
  bottomLine = AddEdge(root, "bottom_line", Anchor::kBottom, {side, line}, look_.gridLine);
  leftLine = AddEdge(root, "left_line", Anchor::kLeft, {line, side}, look_.gridLine);
  rightLine = AddEdge(root, "right_line", Anchor::kRight, {line, side}, look_.gridLine);

  hint = AddPart(root, "hint");
  // Inside the reach of the neighbours' line caps, which round off over the cell's edges.
  hint->Pin(Anchor::kCenter, Vec2{look_.dotDiameter + 2 * look_.hintGap + 2 * look_.hintWidth});
  hint->Add<Ring>(look_.hint, look_.hintWidth);

  const float border = look_.borderWidth;
  topBorder = AddEdge(root, "top_border", Anchor::kTop, {side, border}, look_.border);
  bottomBorder = AddEdge(root, "bottom_border", Anchor::kBottom, {side, border}, look_.border);
  leftBorder = AddEdge(root, "left_border", Anchor::kLeft, {border, side}, look_.border);
  rightBorder = AddEdge(root, "right_border", Anchor::kRight, {border, side}, look_.border);
  // The outline's outer corners: a square that closes the two bands.
  const Vec2 corner{border};
  topLeftCorner = AddEdge(root, "top_left_corner", Anchor::kTopLeft, corner, look_.border);
  topRightCorner = AddEdge(root, "top_right_corner", Anchor::kTopRight, corner, look_.border);
  bottomLeftCorner = AddEdge(root, "bottom_left_corner", Anchor::kBottomLeft, corner, look_.border);
  bottomRightCorner = AddEdge(root, "bottom_right_corner", Anchor::kBottomRight, corner, look_.border);
}

void GridCell::Setup(bool blank, bool isBlock, bool topBlank, bool bottomBlank, bool leftBlank, bool rightBlank) {
  Show(background, !blank);
  Show(block, isBlock);
  Show(hint, false);
  Show(topBorder, !blank && topBlank);
  Show(bottomBorder, !blank && bottomBlank);
  Show(leftBorder, !blank && leftBlank);
  Show(rightBorder, !blank && rightBlank);
  Show(topLine, !blank && !topBlank);
  Show(bottomLine, !blank && !bottomBlank);
  Show(leftLine, !blank && !leftBlank);
  Show(rightLine, !blank && !rightBlank);
  const float side = look_.size, border = look_.borderWidth;
  Reach(topBorder, Anchor::kTop, {side, border}, !leftBlank, !rightBlank);
  Reach(bottomBorder, Anchor::kBottom, {side, border}, !leftBlank, !rightBlank);
  Reach(leftBorder, Anchor::kLeft, {border, side}, !bottomBlank, !topBlank);
  Reach(rightBorder, Anchor::kRight, {border, side}, !bottomBlank, !topBlank);
  Show(topLeftCorner, !blank && topBlank && leftBlank);
  Show(topRightCorner, !blank && topBlank && rightBlank);
  Show(bottomLeftCorner, !blank && bottomBlank && leftBlank);
  Show(bottomRightCorner, !blank && bottomBlank && rightBlank);
}

void GridCell::SetLineSegment(bool isEnd, bool top, bool bottom, bool left, bool right) {
  const int directions = int{top} + int{bottom} + int{left} + int{right};
  const bool loose = !isEnd && directions == 1;
  const std::array shown{isEnd && directions == 0, isEnd && top,
                         isEnd && bottom,          isEnd && left,
                         isEnd && right,           !isEnd && top && bottom,
                         !isEnd && left && right,  loose && top,
                         loose && bottom,          loose && left,
                         loose && right,           !isEnd && top && left,
                         !isEnd && top && right,   !isEnd && bottom && left,
                         !isEnd && bottom && right};
  const std::vector<Part*> parts = AllLineSegements();
  for (std::size_t index = 0; index < parts.size(); ++index) {
    Part& part = *parts[index];
    if (shown[index] && !part) part = BuildLinePart(index);
    Show(part, shown[index]);
  }
}

// Most cells only ever show a few of the line's pictures; each is made the first time it shows, so that a large
// board stays light to lay out and to draw.
Ref<Node> GridCell::BuildLinePart(std::size_t index) {
  const LinePicture& shape = LinePictures()[index];
  const float half = look_.size / 2;
  Node& part = AddPart(GetNode(), shape.name);
  // Under the hint's ring and the board's outline.
  if (hint) part.SetSiblingIndex(hint->SiblingIndex());
  if (!shape.points.empty()) {
    Node& node = part.AddChild("stroke");
    node.Stretch();
    // One shape of smooth edges, which costs a large board little to draw at every change of a line.
    auto& graphic = node.Add<LineGraphic>(2 * look_.strokeHalfWidth, kWhite);
    std::vector<Vec2> points;
    for (const Vec2 point : shape.points) points.push_back(point * half);
    graphic.SetPoints(std::move(points));
  }
  if (shape.isEnd) {
    Node& dot = part.AddChild("dot");
    dot.Pin(Anchor::kCenter, Vec2{look_.dotDiameter});
    dot.Add<Box>(kWhite, Box::kPill);
    Node& ring = dot.AddChild(kMarkRing);
    ring.Pin(Anchor::kCenter, Vec2{look_.dotDiameter * 0.56f});
    ring.Add<Ring>(kWhite, look_.dotDiameter * 0.1f);
    ring.SetActive(false);
    Node& diamond = dot.AddChild(kMarkDiamond);
    diamond.Pin(Anchor::kCenter, Vec2{look_.dotDiameter * 0.36f});
    diamond.SetRotation(45);
    diamond.Add<Box>(kWhite, look_.dotDiameter * 0.04f);
    diamond.SetActive(false);
    ShowMark(part, dotMark_);
  }
  Tint(part, activeColor);
  return part;
}

// Every part shows the active colour from the moment it is made, and a line is drawn again at each step of a finger.
void GridCell::SetColor(Color color) {
  if (color == activeColor) return;
  activeColor = color;
  for (Part* part : AllLineSegements()) {
    if (*part) Tint(**part, color);
  }
}

void GridCell::SetPlaced(Color color) {
  if (!placed) return;
  placed->SetActive(true);
  if (auto* box = placed->Get<Box>()) box->SetColor(color.WithAlpha(box->Alpha()));
}

void GridCell::ClearLineSegment() {
  for (Part* part : AllLineSegements()) Show(*part, false);
  ClearPlaced();
}

void GridCell::ClearPlaced() { Show(placed, false); }

void GridCell::ShowHint(bool show) { Show(hint, show); }

void GridCell::SetDotMark(DotMark mark) {
  dotMark_ = mark;
  for (Part* part : {&endUnConnected, &endTop, &endBottom, &endLeft, &endRight}) {
    if (*part) ShowMark(**part, mark);
  }
}

std::vector<Color> LineColors() {
  return {Color::Hex(0x0072B2), Color::Hex(0xE69F00), Color::Hex(0x009E73), Color::Hex(0xD55E00),
          Color::Hex(0x56B4E9), Color::Hex(0xCC79A7), Color::Hex(0xD6B300), Color::Hex(0x3B4254)};
}

void GridCell::Tint(Node& node, Color color) {
  for (const auto& component : node.Components()) {
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphic->SetColor(color);
  }
  for (const auto& child : node.Children()) {
    if (child->Name() != kMarkRing && child->Name() != kMarkDiamond) Tint(*child, color);
  }
}

levelpack::ObjectTemplate GridCellTemplate(const GridCellLook& look) {
  return {.name = "grid_cell", .build = [look](Node& node) { node.Add<GridCell>(look); }, .size = Vec2{look.size}};
}

}  // namespace zen::dot_connect

#include "games/levelpack/dot_connect/views/grid_cell.h"

#include "engine/canvas/box.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/ring.h"
#include "games/levelpack/kit/ui_line.h"

namespace zen::dot_connect {
namespace {

constexpr int kStrokeRoundness = 10;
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

}  // namespace

std::vector<GridCell::Part*> GridCell::AllLineSegements() {
  return {&endUnConnected,    &endTop,           &endBottom,          &endLeft,
          &endRight,          &straightVertical, &straightHorizontal, &unconnectedTop,
          &unconnectedBottom, &unconnectedLeft,  &unconnectedRight,   &cornerTopLeft,
          &cornerTopRight,    &cornerBottomLeft, &cornerBottomRight};
}

void GridCell::Build(Node& root) {
  const float half = look_.size / 2;
  const Vec2 top{0, half}, bottom{0, -half}, left{-half, 0}, right{half, 0}, middle{0, 0};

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

  const auto stroke = [this](Node& part, std::vector<Vec2> points) {
    Node& node = part.AddChild("stroke");
    node.Stretch();
    auto& graphic = node.Add<levelpack::UILine>(kWhite);
    graphic.SetThickness(look_.strokeHalfWidth);
    graphic.SetLineRoundness(kStrokeRoundness);
    graphic.SetPoints(points);
  };
  const auto dot = [this](Node& part) {
    Node& node = part.AddChild("dot");
    node.Pin(Anchor::kCenter, Vec2{look_.dotDiameter});
    node.Add<Box>(kWhite, Box::kPill);
    Node& ring = node.AddChild(kMarkRing);
    ring.Pin(Anchor::kCenter, Vec2{look_.dotDiameter * 0.56f});
    ring.Add<Ring>(kWhite, look_.dotDiameter * 0.1f);
    ring.SetActive(false);
    Node& diamond = node.AddChild(kMarkDiamond);
    diamond.Pin(Anchor::kCenter, Vec2{look_.dotDiameter * 0.36f});
    diamond.SetRotation(45);
    diamond.Add<Box>(kWhite, look_.dotDiameter * 0.04f);
    diamond.SetActive(false);
  };
  const auto end = [&](const char* name, std::optional<Vec2> toward) -> Ref<Node> {
    Node& part = AddPart(root, name);
    if (toward) stroke(part, {middle, *toward});
    dot(part);
    return part;
  };
  const auto path = [&](const char* name, std::vector<Vec2> points) -> Ref<Node> {
    Node& part = AddPart(root, name);
    stroke(part, std::move(points));
    return part;
  };

  endUnConnected = end("end", std::nullopt);
  endTop = end("end_top", top);
  endBottom = end("end_bottom", bottom);
  endLeft = end("end_left", left);
  endRight = end("end_right", right);
  straightVertical = path("straight_vertical", {top, bottom});
  straightHorizontal = path("straight_horizontal", {left, right});
  unconnectedTop = path("loose_top", {middle, top});
  unconnectedBottom = path("loose_bottom", {middle, bottom});
  unconnectedLeft = path("loose_left", {middle, left});
  unconnectedRight = path("loose_right", {middle, right});
  cornerTopLeft = path("corner_top_left", {top, middle, left});
  cornerTopRight = path("corner_top_right", {top, middle, right});
  cornerBottomLeft = path("corner_bottom_left", {bottom, middle, left});
  cornerBottomRight = path("corner_bottom_right", {bottom, middle, right});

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
  Show(endUnConnected, isEnd && directions == 0);
  Show(endTop, isEnd && top);
  Show(endBottom, isEnd && bottom);
  Show(endLeft, isEnd && left);
  Show(endRight, isEnd && right);
  Show(straightVertical, !isEnd && top && bottom);
  Show(straightHorizontal, !isEnd && left && right);
  Show(unconnectedTop, !isEnd && directions == 1 && top);
  Show(unconnectedBottom, !isEnd && directions == 1 && bottom);
  Show(unconnectedLeft, !isEnd && directions == 1 && left);
  Show(unconnectedRight, !isEnd && directions == 1 && right);
  Show(cornerTopLeft, !isEnd && top && left);
  Show(cornerTopRight, !isEnd && top && right);
  Show(cornerBottomLeft, !isEnd && bottom && left);
  Show(cornerBottomRight, !isEnd && bottom && right);
}

void GridCell::SetColor(Color color) {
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
  Show(placed, false);
}

void GridCell::ShowHint(bool show) { Show(hint, show); }

void GridCell::SetDotMark(DotMark mark) {
  for (Part* part : {&endUnConnected, &endTop, &endBottom, &endLeft, &endRight}) {
    Node* dot = *part ? (*part)->Find("dot") : nullptr;
    if (!dot) continue;
    if (Node* ring = dot->Find(kMarkRing)) ring->SetActive(mark == DotMark::Ring);
    if (Node* diamond = dot->Find(kMarkDiamond)) diamond->SetActive(mark == DotMark::Diamond);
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

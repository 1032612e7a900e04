#include "games/levelpack/dot_connect/views/grid_cell.h"

#include "engine/canvas/box.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/ring.h"
#include "games/levelpack/kit/ui_line.h"

namespace zen::dot_connect {
namespace {

constexpr int kStrokeRoundness = 10;

void Show(GridCell::Part& part, bool shown) {
  if (part) part->SetActive(shown);
}

Node& AddPart(Node& root, const char* name) {
  Node& part = root.AddChild(name);
  part.Stretch();
  part.SetActive(false);
  return part;
}

/// A band along one edge, or a square in one corner, `width` deep.
Node& AddEdge(Node& root, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 size, Color color) {
  Node& part = root.AddChild(name);
  part.SetAnchors(anchorMin, anchorMax).SetPivot(pivot);
  if (anchorMin.x == anchorMax.x) part.SetWidth(size.x);
  if (anchorMin.y == anchorMax.y) part.SetHeight(size.y);
  part.Add<Box>(color);
  part.SetActive(false);
  return part;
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
  topLine = AddEdge(root, "top_line", Anchor::kTopLeft, Anchor::kTopRight, Anchor::kTop, {0, line}, look_.gridLine);
  bottomLine = AddEdge(root, "bottom_line", Anchor::kBottomLeft, Anchor::kBottomRight, Anchor::kBottom, {0, line},
                       look_.gridLine);
  leftLine =
      AddEdge(root, "left_line", Anchor::kBottomLeft, Anchor::kTopLeft, Anchor::kLeft, {line, 0}, look_.gridLine);
  rightLine =
      AddEdge(root, "right_line", Anchor::kBottomRight, Anchor::kTopRight, Anchor::kRight, {line, 0}, look_.gridLine);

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
  hint->Stretch(Insets::All(look_.size * 0.08f));
  hint->Add<Ring>(look_.hint, look_.size * 0.045f);

  const float border = look_.borderWidth;
  topBorder = AddEdge(root, "top_border", Anchor::kTopLeft, Anchor::kTopRight, Anchor::kTop, {0, border}, look_.border);
  bottomBorder = AddEdge(root, "bottom_border", Anchor::kBottomLeft, Anchor::kBottomRight, Anchor::kBottom, {0, border},
                         look_.border);
  leftBorder =
      AddEdge(root, "left_border", Anchor::kBottomLeft, Anchor::kTopLeft, Anchor::kLeft, {border, 0}, look_.border);
  rightBorder =
      AddEdge(root, "right_border", Anchor::kBottomRight, Anchor::kTopRight, Anchor::kRight, {border, 0}, look_.border);
  // The outline's outer corners: a square that closes the two bands.
  const Vec2 corner{border};
  topLeftCorner =
      AddEdge(root, "top_left_corner", Anchor::kTopLeft, Anchor::kTopLeft, Anchor::kTopLeft, corner, look_.border);
  topRightCorner =
      AddEdge(root, "top_right_corner", Anchor::kTopRight, Anchor::kTopRight, Anchor::kTopRight, corner, look_.border);
  bottomLeftCorner = AddEdge(root, "bottom_left_corner", Anchor::kBottomLeft, Anchor::kBottomLeft, Anchor::kBottomLeft,
                             corner, look_.border);
  bottomRightCorner = AddEdge(root, "bottom_right_corner", Anchor::kBottomRight, Anchor::kBottomRight,
                              Anchor::kBottomRight, corner, look_.border);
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

void GridCell::Tint(Node& node, Color color) {
  for (const auto& component : node.Components()) {
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphic->SetColor(color);
  }
  for (const auto& child : node.Children()) Tint(*child, color);
}

levelpack::ObjectTemplate GridCellTemplate(const GridCellLook& look) {
  return {.name = "grid_cell", .build = [look](Node& node) { node.Add<GridCell>(look); }, .size = Vec2{look.size}};
}

}  // namespace zen::dot_connect

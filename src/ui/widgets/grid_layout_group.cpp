/*
 * Lays children out in a grid of equal cells, from counts that follow from the number of children
 * and the fit. Arranging first settles the counts, then stretches the cells along the expanding
 * axes, and only then works out the first cell's offset, which depends on the stretched size. Each
 * child is placed by whole steps from that cell, in the direction set by the start corner.
 */
#include "ui/widgets/grid_layout_group.h"

#include <algorithm>
#include <cmath>

namespace zen::Vantor::UI {
namespace {

using Corner = GridSettings::Corner;
using Fit = GridSettings::Fit;

/// How many lines of that length the children need.
int LinesFor(int children, int lineLength) { return lineLength > 0 ? (children - 1) / lineLength + 1 : 1; }

/// Zero when none fits, or when cells take no room.
int CellsIn(float room, float cell, float spacing) {
  constexpr float kMostCells = 1'000'000;
  // Cells have one gap fewer than their number, so one spacing is added to the room: 320 with
  // cells of 100 and spacing 10 gives 330 / 110 = 3.
  const float cells = cell + spacing > 0 ? (room + spacing) / (cell + spacing) : 0;
  // The cap keeps the conversion to `int` in range when cells are tiny.
  return cells >= 1 ? static_cast<int>(std::min(cells, kMostCells)) : 0;
}

}  // namespace

auto VantorGridLayoutGroup::CalculateColumnAndRowCount(int children) const -> Counts {
  if (children <= 0) return {};
  const int fixed = settings_.constraintCount;
  Counts counts;
  switch (settings_.fitType) {
    case Fit::Flexible:
      counts = FlexibleCounts(children);
      break;
    case Fit::FixedColumnCount:
      counts = {fixed, LinesFor(children, fixed)};
      break;
    case Fit::FixedRowCount:
      counts = {LinesFor(children, fixed), fixed};
      break;
  }
  // At least one of each, because `AlignChildren` divides by both counts.
  return {std::max(counts.columns, 1), std::max(counts.rows, 1)};
}

Vec2 VantorGridLayoutGroup::GetContentSize(Counts counts) const {
  return Vec2(counts.columns, counts.rows) * (settings_.cellSize + settings_.spacing) - settings_.spacing;
}

Vec2 VantorGridLayoutGroup::GetContentOrderingVector() const {
  const Corner corner = settings_.startCorner;
  return {corner == Corner::UpperRight || corner == Corner::LowerRight ? -1 : 1,
          corner == Corner::LowerLeft || corner == Corner::LowerRight ? -1 : 1};
}

Vec2 VantorGridLayoutGroup::GetContentOffset(Vec2 contentSize) const {
  const Vec2 alignment{settings_.childAlignment.x, 1 - settings_.childAlignment.y};
  const Vec2 startsAtFarSide = (1.0f - GetContentOrderingVector()) / 2.0f;
  // The first term shares out the spare room, the second moves to the last cell when filling from
  // the far side. With a node of 400, content of 320, cells of 100 and alignment 0.5, the start is
  // 40 from the left corner and 260 from the right.
  return (GetNode().Size() - contentSize) * alignment + (contentSize - settings_.cellSize) * startsAtFarSide;
}

void VantorGridLayoutGroup::AlignChildren(Items children) {
  const auto count = static_cast<int>(children.size());
  const Counts counts = CalculateColumnAndRowCount(count);
  const Vec2 spacing = settings_.spacing;
  const Vec2 expanded = (GetNode().Size() + spacing) / Vec2(counts.columns, counts.rows) - spacing;
  // A reference into the settings, so that `GetContentSize` and `GetContentOffset` below work with
  // the stretched cell.
  Vec2& cell = settings_.cellSize;
  if (settings_.forceExpandHorizontal) cell.x = expanded.x;
  if (settings_.forceExpandVertical) cell.y = expanded.y;

  const Vec2 first = GetContentOffset(GetContentSize(counts));
  const Vec2 step = GetContentOrderingVector() * (cell + spacing);
  for (int index = 0; index < count; ++index) {
    // With lines of three, index 5 lands in column 2, row 1 when rows fill first, and in column 1,
    // row 2 when columns do.
    const Vec2 place = settings_.startAxis == Axis::Horizontal ? Vec2(index % counts.columns, index / counts.columns)
                                                               : Vec2(index / counts.rows, index % counts.rows);
    const Vec2 start = first + step * place;
    Place(*children[index].node, Axis::Horizontal, start.x, cell.x);
    Place(*children[index].node, Axis::Vertical, start.y, cell.y);
  }
}

auto VantorGridLayoutGroup::FlexibleCounts(int children) const -> Counts {
  const Vec2 room = GetNode().Size();
  const bool wide = settings_.forceExpandHorizontal, tall = settings_.forceExpandVertical;
  if (wide && tall) {
    // Nearly square, with the longer side along the node's longer extent: five children give 3 by
    // 2 in a wide node and 2 by 3 in a tall one.
    const auto longSide = static_cast<int>(std::ceil(std::sqrt(children)));
    const int shortSide = LinesFor(children, longSide);
    return room.x >= room.y ? Counts{longSide, shortSide} : Counts{shortSide, longSide};
  }
  // An expanding axis has no cell size to count with, so the cells are counted along the other
  // one; if neither expands, the start axis decides.
  if (tall || (!wide && settings_.startAxis == Axis::Horizontal)) {
    const int columns = CellsIn(room.x, settings_.cellSize.x, settings_.spacing.x);
    return {columns, LinesFor(children, columns)};
  }
  const int rows = CellsIn(room.y, settings_.cellSize.y, settings_.spacing.y);
  return {LinesFor(children, rows), rows};
}

}  // namespace zen::Vantor::UI

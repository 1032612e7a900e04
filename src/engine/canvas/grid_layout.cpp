/*
 * Measures and places equal cells, one axis at a time. Both passes take the cell extent from
 * GivenExtent when it is positive; otherwise Measure asks for the largest child and Arrange
 * divides the room. The column count can depend on the current width, and the row count follows
 * from it.
 */
#include "engine/canvas/grid_layout.h"

#include <algorithm>

namespace zen {
namespace {

// Bounds the quotient before it is cast to int, however large the room or small the cell.
constexpr float kMostColumns = 1000;

}  // namespace

SizeRequest GridLayout::Measure(Axis axis, Items children) const {
  const float given = GivenExtent(axis);
  const SizeRequest cell = given > 0 ? SizeRequest::Exactly(given) : Largest(children);
  const bool reflows = axis == Axis::Horizontal && style_.columns <= 0;
  const int count = reflows ? static_cast<int>(children.size()) : Count(axis, children);
  // A grid that picks its own column count can shrink to a single column, but would prefer one row
  // with all its children.
  return {.min = Span(axis, reflows ? std::min(count, 1) : count, cell.min) + PaddingAlong(axis),
          .preferred = Span(axis, count, cell.preferred) + PaddingAlong(axis)};
}

void GridLayout::Arrange(Axis axis, Items children) {
  const int columns = Columns();
  const int count = Count(axis, children);
  const float given = GivenExtent(axis);
  const float extent = given > 0 ? given : SharedExtent(axis, count);
  // Rows are counted from the top while the alignment's y grows upward, hence the flip.
  const float alignment = axis == Axis::Horizontal ? style_.alignment.x : 1 - style_.alignment.y;
  const float start = PaddingBefore(axis) + (Room(axis) - Span(axis, count, extent)) * alignment;
  const float stride = extent + style_.spacing[Index(axis)];
  for (int index = 0; const LayoutItem& child : children) {
    const int place = axis == Axis::Horizontal ? index % columns : index / columns;
    PlaceInCell(child, axis, start + stride * static_cast<float>(place), extent);
    ++index;
  }
}

int GridLayout::Columns() const {
  if (style_.columns > 0) return style_.columns;
  const float stride = style_.cellSize.x + style_.spacing.x;
  if (style_.cellSize.x <= 0 || stride <= 0) return 1;
  // The last column needs no spacing after it, so one is added to the room: (320 + 10) / 110 gives
  // 3 columns of 100. The small extra keeps rounding from losing a column that fits exactly.
  const float fitting = (Room(Axis::Horizontal) + style_.spacing.x) / stride + 0.001f;
  return fitting >= 1 ? static_cast<int>(std::min(fitting, kMostColumns)) : 1;
}

int GridLayout::Count(Axis axis, Items children) const {
  const int columns = Columns();
  if (axis == Axis::Horizontal) return columns;
  // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
  return std::max(style_.minRows, (static_cast<int>(children.size()) + columns - 1) / columns);
}

float GridLayout::GivenExtent(Axis axis) const {
  if (axis == Axis::Horizontal || style_.cellAspect <= 0) return style_.cellSize[Index(axis)];
  // Without a given cell width, the height depends on the room across, so the width must be
  // settled before the vertical pass.
  return (style_.cellSize.x > 0 ? style_.cellSize.x : SharedExtent(Axis::Horizontal, Columns())) / style_.cellAspect;
}

float GridLayout::SharedExtent(Axis axis, int count) const {
  // A span of zero-sized cells is the spacing alone: 320 less 20 leaves 100 for each of 3 columns.
  return std::max(0.0f, Room(axis) - Span(axis, count, 0)) / static_cast<float>(std::max(count, 1));
}

float GridLayout::Span(Axis axis, int count, float extent) const {
  const float spacing = style_.spacing[Index(axis)];
  return count > 0 ? static_cast<float>(count) * (extent + spacing) - spacing : 0;
}

}  // namespace zen

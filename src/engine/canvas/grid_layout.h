#pragma once

#include "engine/canvas/layout.h"

namespace zen {

struct GridStyle {
  /// With 0, as many as fit at the given cell width.
  int columns = 0;
  /// Room is kept for at least this many.
  int minRows = 0;
  /// Along an axis where this is 0, the cells share the grid's room, and the grid asks for enough for the largest.
  Vec2 cellSize{0};
  /// Where it is not 0, a cell's height is its width divided by this.
  float cellAspect = 0;
  Vec2 spacing{0};
  Insets padding;
  /// Where the cells lie when room is left.
  Vec2 alignment = Anchor::kTop;
};

/// Sets its node's children into equal cells, row by row from the top left.
class GridLayout : public LayoutGroup {
 public:
  explicit GridLayout(const GridStyle& style = {}) : LayoutGroup(style.padding), style_(style) {}

  /// The number of columns it was given; 0 when it takes as many as fit.
  int FixedColumns() const { return style_.columns; }
  void SetColumns(int columns) { SetMeasure(style_.columns, columns); }
  Vec2 CellSize() const { return style_.cellSize; }
  void SetCellSize(Vec2 size) { SetMeasure(style_.cellSize, size); }
  Vec2 Spacing() const { return style_.spacing; }
  void SetSpacing(Vec2 spacing) { SetMeasure(style_.spacing, spacing); }

  SizeRequest Measure(Axis axis, Items children) const override;
  void Arrange(Axis axis, Items children) override;

 private:
  int Columns() const;
  int Count(Axis axis, Items children) const;
  /// Nothing but 0 where the cells share the room.
  float GivenExtent(Axis axis) const;
  float SharedExtent(Axis axis, int count) const;
  float Span(Axis axis, int count, float extent) const;

  GridStyle style_;
};

}  // namespace zen

#pragma once

#include "engine/canvas/layout.h"

namespace zen::Vantor::UI {

struct GridSettings {
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Fit { Flexible, FixedColumnCount, FixedRowCount };

  Corner startCorner = Corner::UpperLeft;
  /// `Horizontal` fills rows first.
  Axis startAxis = Axis::Horizontal;
  /// Where the whole grid sits in its node.
  Vec2 childAlignment = Anchor::kTopLeft;
  Fit fitType = Fit::Flexible;
  int constraintCount = 0;
  /// Along an axis that expands, the cell size is overwritten.
  bool forceExpandHorizontal = true, forceExpandVertical = true;
  Vec2 cellSize{0};
  Vec2 spacing{0};

  bool operator==(const GridSettings&) const = default;
};

/// A grid whose shape follows from its number of children and its node's size. It asks for no size of its own, and
/// ignores its padding.
class VantorGridLayoutGroup : public LayoutGroup {
 public:
  struct Counts {
    int columns = 1, rows = 1;

    bool operator==(const Counts&) const = default;
  };

  explicit VantorGridLayoutGroup(const GridSettings& settings = {}) : settings_(settings) {}

  const GridSettings& Settings() const { return settings_; }
  void SetSettings(const GridSettings& settings) { SetMeasure(settings_, settings); }

  Counts CalculateColumnAndRowCount(int children) const;
  Vec2 GetContentSize(Counts counts) const;
  /// These two measure from the top left, with y growing downward. The offset is that of the first cell.
  Vec2 GetContentOrderingVector() const;
  Vec2 GetContentOffset(Vec2 contentSize) const;

  SizeRequest Measure(Axis, Items) const override { return {}; }
  /// The shape depends on both of the node's extents, so either pass places along both axes.
  void Arrange(Axis, Items children) override { AlignChildren(children); }

 private:
  void AlignChildren(Items children);
  Counts FlexibleCounts(int children) const;

  GridSettings settings_;
};

}  // namespace zen::Vantor::UI

#pragma once

#include <optional>

#include "engine/canvas/layout.h"

namespace zen {

/// Where the children go along a row or a column when room is left. The start is the left or the top.
enum class Justify {
  Start,
  Center,
  End,
  /// The spare room goes into the gaps.
  SpaceBetween,
  /// Every child gets the same share, and is centred in it if it cannot grow.
  EqualShares,
};

/// Where each child goes across. One that asks for nothing is always stretched; one that cannot grow is centred.
enum class Across { Start, Center, End, Stretch };

struct LinearStyle {
  float spacing = 0;
  Insets padding;
  Justify justify = Justify::Start;
  /// By default a row centres its children and a column stretches them.
  std::optional<Across> across;
};

/// Lines up its node's children. Each gets its preferred size; spare room goes to the flexible ones, and missing room
/// is taken from those whose minimum is smaller.
class LinearLayout : public LayoutGroup {
 public:
  LinearLayout(Axis direction, const LinearStyle& style);

  void SetDirection(Axis direction) { SetMeasure(direction_, direction); }
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { SetMeasure(spacing_, spacing); }
  void SetJustify(Justify justify) { SetMeasure(justify_, justify); }
  void SetAcross(Across across) { SetMeasure(across_, across); }

  SizeRequest Measure(Axis axis, Items children) const override;
  void Arrange(Axis axis, Items children) override;

 private:
  float Gaps(Items children) const;
  void ArrangeAlong(Items children) const;
  void ArrangeEqually(Items children) const;
  void ArrangeAcross(Axis axis, Items children) const;

  Axis direction_;
  float spacing_;
  Justify justify_;
  std::optional<Across> across_;
};

class RowLayout : public LinearLayout {
 public:
  explicit RowLayout(const LinearStyle& style = {}) : LinearLayout(Axis::Horizontal, style) {}
};

class ColumnLayout : public LinearLayout {
 public:
  explicit ColumnLayout(const LinearStyle& style = {}) : LinearLayout(Axis::Vertical, style) {}
};

}  // namespace zen

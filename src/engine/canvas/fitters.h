#pragma once

#include <optional>

#include "engine/canvas/layout.h"

namespace zen {

enum class FitContent { Width, Height, Both };

/// Gives its node the size that it asks for, about its pivot. In a layout group, keeps it from being stretched.
class ContentFitter : public CanvasComponent {
 public:
  explicit ContentFitter(FitContent fit = FitContent::Both) : fit_(fit) {}

  bool Fits(Axis axis) const { return fit_ != (axis == Axis::Horizontal ? FitContent::Height : FitContent::Width); }
  void JoinLayout(LayoutItem& item) override { item.contentFitter = this; }

 private:
  FitContent fit_;
};

enum class FitAspect {
  /// These two take the node out of its parent's layout group, and align it by its pivot. To fit a board into the
  /// spare room of a column, put it inside a flexible node.
  InsideParent,
  AroundParent,
  /// As wide as the parent, and as tall as the parent allows up to that width over the ratio: a board that fills
  /// the width and leaves the rest of a tall room above and below it.
  AcrossParent,
  HeightFromWidth,
  WidthFromHeight,
};

/// Keeps its node's width at `ratio` times its height.
class AspectFitter : public CanvasComponent {
 public:
  explicit AspectFitter(float ratio = 1, FitAspect fit = FitAspect::InsideParent) : ratio_(ratio), fit_(fit) {}

  float Ratio() const { return ratio_; }
  void SetRatio(float ratio) { SetMeasure(ratio_, ratio); }

  bool FollowsParent() const {
    return fit_ == FitAspect::InsideParent || fit_ == FitAspect::AroundParent || fit_ == FitAspect::AcrossParent;
  }
  /// The size that it wants along an axis as things stand; nothing where it has no say.
  std::optional<float> Extent(Axis axis) const;
  void JoinLayout(LayoutItem& item) override { item.aspectFitter = this; }

 private:
  float ratio_;
  FitAspect fit_;
};

}  // namespace zen

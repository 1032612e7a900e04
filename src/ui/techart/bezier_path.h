#pragma once

#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/signal.h"

namespace zen::Vantor::TechArt {

/// A chain of cubic Bezier segments, baked into evenly spaced points whenever its knots change. A `t` is a fraction of
/// the arc length. A path of fewer than two knots answers with the origin; a knot that is not there throws
/// `std::out_of_range`.
class BezierPath {
 public:
  using Points = std::span<const Vec3>;

  /// The handles are positions, not offsets.
  struct ControlPoint {
    Vec3 Position{0}, InHandle{0}, OutHandle{0};
  };

  struct Bounds {
    Vec3 center{0}, extents{0};
  };

  void AddPoint(Vec3 position, Vec3 inHandle, Vec3 outHandle);
  /// Lists of unequal length leave the path empty.
  void SetPoints(Points positions, Points inHandles, Points outHandles);
  void Clear();
  void Bake();

  float Length() const { return length_; }
  const std::vector<Vec3>& BakedPoints() const { return bakedPoints_; }
  /// A stretch of the path. Beyond 0 and 1 the path repeats downward and upward, by the height of its bounds.
  std::vector<Vec3> GetBakedPoints(float start, float end) const;
  /// Around the baked points and the origin.
  Bounds GetBounds() const;

  Vec3 Interpolate(float t) const { return GetInterpolatedPoint(bakedPoints_, length_, t); }
  /// -1 when there is none.
  int GetClosestBakedPointIndex(Vec3 point) const;
  /// The `t` nearest to the point.
  float GetClosestOffset(Vec3 point) const;

  float GetLenghtBetweenControlPoints(int start, int end) const;
  Vec3 InterpolateBetweenControlPoints(int start, int end, float t) const;
  Vec3 GetInterpolatedPointBetweenControlPoint(Points points, int start, int end, float t) const;

  /// Walks a polyline for `t` of `combinedLength`, no further than its ends.
  static Vec3 GetInterpolatedPoint(Points points, float combinedLength, float t);
  static Vec3 GetProjectedPoint(Vec3 lineStart, Vec3 lineEnd, Vec3 point);
  static Vec3 GetBezierInterpolatedPoint(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, float t);

  /// These three take effect at the next bake. The interval is the spacing of the baked points, in pixels; the detail
  /// is the number of straight pieces by which a segment is measured.
  int PixelsPerUnit = 100;
  float BakeInterval = 16;
  int Detail = 64;

  /// After every bake.
  Signal<> OnChanged;

 private:
  std::vector<Vec3> Sample(int startKnot, int endKnot) const;
  int StepsAlong(float distance) const;

  std::vector<ControlPoint> controlPoints_;
  std::vector<Vec3> bakedPoints_;
  float length_ = 0;
  float bakeInterval_ = 0;
};

}  // namespace zen::Vantor::TechArt

/*
 * Turns knots into a polyline that can be walked at even speed. Bake samples the Bezier segments
 * finely, measures the samples, and walks them to place evenly spaced baked points, which most
 * queries then read. Lengths between knots are instead sampled anew from the control points at
 * each call. Changes through AddPoint, SetPoints and Clear bake at once, while the public settings
 * wait for the next bake.
 */
#include "ui/techart/bezier_path.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zen::Vantor::TechArt {
namespace {

// The smallest positive float, so that of all lengths only zero falls below it.
constexpr float kTiny = std::numeric_limits<float>::denorm_min();

float LengthOf(BezierPath::Points points) {
  float length = 0;
  for (std::size_t index = 1; index < points.size(); ++index) length += glm::distance(points[index - 1], points[index]);
  return length;
}

// Gives the zero vector for points that all but coincide, instead of dividing by almost nothing.
Vec3 Direction(Vec3 from, Vec3 to) {
  constexpr float kShortest = 0.00001f;
  const float distance = glm::distance(from, to);
  return distance < kShortest ? Vec3{0} : (to - from) / distance;
}

float Fraction(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

}  // namespace

void BezierPath::AddPoint(Vec3 position, Vec3 inHandle, Vec3 outHandle) {
  controlPoints_.push_back({position, inHandle, outHandle});
  Bake();
}

void BezierPath::SetPoints(Points positions, Points inHandles, Points outHandles) {
  controlPoints_.clear();
  if (inHandles.size() == positions.size() && outHandles.size() == positions.size()) {
    for (std::size_t index = 0; index < positions.size(); ++index) {
      controlPoints_.push_back({positions[index], inHandles[index], outHandles[index]});
    }
  }
  Bake();
}

void BezierPath::Clear() { SetPoints({}, {}, {}); }

void BezierPath::Bake() {
  // Samples are even in the curve's parameter, not in distance, hence the second pass below. With
  // an interval of 16, a length of 100 gives 6.25, rounded up to 7 steps: 8 points about 14.3
  // apart.
  const auto samples = Sample(0, static_cast<int>(controlPoints_.size()) - 1);
  length_ = LengthOf(samples);
  bakeInterval_ = BakeInterval / static_cast<float>(std::max(PixelsPerUnit, 1));
  bakedPoints_.clear();
  if (length_ >= kTiny) {
    const int steps = std::max(StepsAlong(length_), 1);
    for (int step = 0; step <= steps; ++step) {
      bakedPoints_.push_back(GetInterpolatedPoint(samples, length_, Fraction(step, steps)));
    }
  }
  OnChanged.Raise();
}

std::vector<Vec3> BezierPath::GetBakedPoints(float start, float end) const {
  if (start == 0 && end == 1) return bakedPoints_;
  const int steps = StepsAlong(std::abs(end - start) * length_);
  // A stretch of no length still gives one point.
  if (steps == 0) return {Interpolate((start + end) / 2)};

  const Vec3 period{0, 2 * GetBounds().extents.y, 0};
  std::vector<Vec3> points;
  for (int step = 0; step <= steps; ++step) {
    const float t = start + (end - start) * Fraction(step, steps);
    // At 1.25 the point is that of 0.25 raised by one height; at -0.25, that of 0.75 lowered by
    // one. Exactly 1 is left out, so that it gives the path's end.
    const float repeats = t >= 0 && t <= 1 ? 0 : std::floor(t);
    points.push_back(Interpolate(t - repeats) + period * repeats);
  }
  return points;
}

BezierPath::Bounds BezierPath::GetBounds() const {
  Vec3 low{0}, high{0};
  for (const Vec3 point : bakedPoints_) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return {(low + high) / 2.0f, (high - low) / 2.0f};
}

int BezierPath::GetClosestBakedPointIndex(Vec3 point) const {
  if (bakedPoints_.empty()) return -1;
  const auto squaredDistance = [point](Vec3 baked) { return glm::dot(baked - point, baked - point); };
  return static_cast<int>(std::ranges::min_element(bakedPoints_, {}, squaredDistance) - bakedPoints_.begin());
}

float BezierPath::GetClosestOffset(Vec3 point) const {
  const int last = static_cast<int>(bakedPoints_.size()) - 1;
  if (last < 1) return 0;
  const int index = GetClosestBakedPointIndex(point);
  const Vec3 closest = bakedPoints_[index];

  // The cosine between the way to the point and the way to a neighbour; a neighbour beyond either
  // end counts as -1, and so is never projected on.
  const auto leaning = [&](int side) {
    if (index + side < 0 || index + side > last) return -1.0f;
    return glm::dot(Direction(closest, point), Direction(closest, bakedPoints_[index + side]));
  };
  const int side = leaning(1) > leaning(-1) ? 1 : -1;
  // The point leans away from both neighbours, so the baked point itself is nearest.
  if (leaning(side) < 0) return Fraction(index, last);
  const Vec3 projected = GetProjectedPoint(closest, bakedPoints_[index + side], point);
  // Even spacing makes the index a fraction of the length. With 11 points on a length of 100,
  // index 4 and a projection 3 further on give 0.4 + 0.03 = 0.43.
  return Fraction(index, last) + static_cast<float>(side) * glm::distance(projected, closest) / length_;
}

float BezierPath::GetLenghtBetweenControlPoints(int start, int end) const { return LengthOf(Sample(start, end)); }

Vec3 BezierPath::InterpolateBetweenControlPoints(int start, int end, float t) const {
  // No segment starts at the last knot. This also answers for a path of one knot, which has no
  // baked points.
  if (!controlPoints_.empty() && start == std::ssize(controlPoints_) - 1) return controlPoints_.back().Position;
  return GetInterpolatedPointBetweenControlPoint(bakedPoints_, start, end, t);
}

Vec3 BezierPath::GetInterpolatedPointBetweenControlPoint(Points points, int start, int end, float t) const {
  if (points.size() < 2) return Vec3{0};
  // With segments of 30 and 50, going from knot 1 to knot 2 at t = 0.5 walks 30 + 25 = 55.
  const float distance = GetLenghtBetweenControlPoints(0, start) + GetLenghtBetweenControlPoints(start, end) * t;
  return GetInterpolatedPoint(points, distance, 1);
}

Vec3 BezierPath::GetInterpolatedPoint(Points points, float combinedLength, float t) {
  if (points.size() < 2) return Vec3{0};
  const float distance = combinedLength * t;
  float walked = 0;
  for (std::size_t index = 1; index < points.size(); ++index) {
    const Vec3 from = points[index - 1], to = points[index];
    const float piece = glm::distance(from, to);
    if (distance <= walked + piece) {
      // The clamp holds a negative distance at the start, and the test avoids dividing by zero
      // between equal points.
      return piece > 0 ? from + (to - from) * std::clamp((distance - walked) / piece, 0.0f, 1.0f) : from;
    }
    walked += piece;
  }
  return points.back();
}

Vec3 BezierPath::GetProjectedPoint(Vec3 lineStart, Vec3 lineEnd, Vec3 point) {
  const Vec3 line = lineEnd - lineStart;
  const float squaredLength = glm::dot(line, line);
  if (squaredLength < kTiny) return lineStart;
  // Projects on the endless line, so the result may lie outside the two ends.
  return lineStart + line * (glm::dot(line, point - lineStart) / squaredLength);
}

Vec3 BezierPath::GetBezierInterpolatedPoint(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, float t) {
  const float u = 1 - t;
  return u * u * u * p1 + 3 * u * u * t * p2 + 3 * u * t * t * p3 + t * t * t * p4;
}

std::vector<Vec3> BezierPath::Sample(int startKnot, int endKnot) const {
  if (controlPoints_.size() < 2 || startKnot >= endKnot) return {};
  const int pieces = std::max(Detail, 1);
  std::vector<Vec3> samples;
  for (int knot = startKnot; knot < endKnot; ++knot) {
    const ControlPoint &from = controlPoints_.at(knot), &to = controlPoints_.at(knot + 1);
    // Stops short of t = 1, which is the next segment's start. Two segments of 64 pieces give 129
    // samples with the last knot.
    for (int piece = 0; piece < pieces; ++piece) {
      samples.push_back(
          GetBezierInterpolatedPoint(from.Position, from.OutHandle, to.InHandle, to.Position, Fraction(piece, pieces)));
    }
  }
  // Unchecked, because the loop has just reached this knot through at().
  samples.push_back(controlPoints_[endKnot].Position);
  return samples;
}

int BezierPath::StepsAlong(float distance) const {
  constexpr float kMostSteps = 100'000;
  const float steps = bakeInterval_ > 0 ? std::ceil(distance / bakeInterval_) : 0;
  // The cap comes before the cast, as a float too large for an int must not be converted.
  return steps > 0 ? static_cast<int>(std::min(steps, kMostSteps)) : 0;
}

}  // namespace zen::Vantor::TechArt

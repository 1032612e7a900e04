#pragma once

#include <vector>

#include "engine/canvas/mesh_graphic.h"
#include "engine/core/geometry.h"

namespace zen::levelpack {

/// A thick polyline with round ends and round joints, built as a mesh of its own: a quad for each segment and a fan of
/// `LineRoundness` slices for each end and each turn. The line reaches `Thickness` to each side of its points, which
/// lie in the node's local space.
class UILine : public MeshGraphic {
 public:
  using MeshGraphic::MeshGraphic;

  /// The points, for a caller that changes them itself and then calls `LinePointsUpdated`.
  std::vector<Vec2>& LinePoints() { return linePoints_; }
  /// Takes the points in order, leaving out each that equals the one just before it.
  void SetPoints(const std::vector<Vec2>& newPoints);
  void LinePointsUpdated() { InvalidateMesh(); }

  float Thickness() const { return thickness_; }
  void SetThickness(float thickness);
  int LineRoundness() const { return lineRoundness_; }
  void SetLineRoundness(int roundness);

 protected:
  void Populate(Mesh& mesh) const override;

 private:
  /// A fan of `lineRoundness_` slices around `center`, spanning `angle` degrees centred on `direction`.
  void PopulateCircle(Mesh& mesh, Vec2 center, Vec2 direction, float angle) const;
  /// The joint between two segments' corners `point1` and `point2`, around the point they share.
  void FillGap(Mesh& mesh, Vec2 point1, Vec2 point2, Vec2 pivot, float angle) const;
  void AddVertex(Mesh& mesh, Vec2 position) const;

  float thickness_ = 0;
  int lineRoundness_ = 0;
  std::vector<Vec2> linePoints_;
};

}  // namespace zen::levelpack

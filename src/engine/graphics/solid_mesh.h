#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"

namespace zen {

/// Triangles in three dimensions with a normal at every corner, three indices each. A triangle's front is the side
/// from which its corners run clockwise.
struct SolidMesh {
  std::vector<Vec3> positions, normals;
  std::vector<std::uint32_t> indices;

  std::size_t VertexCount() const { return positions.size(); }
  /// Gives every corner the normal of the front of its triangle, averaged where triangles share it.
  void ComputeNormals();
  /// Appends `other`, its corners carried by `place`.
  void Append(const SolidMesh& other, const glm::mat4& place);
};

}  // namespace zen

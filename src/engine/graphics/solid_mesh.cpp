#include "engine/graphics/solid_mesh.h"

namespace zen {

void SolidMesh::ComputeNormals() {
  normals.assign(positions.size(), Vec3{0});
  for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
    const std::uint32_t a = indices[first], b = indices[first + 1], c = indices[first + 2];
    // Corners that run clockwise before a viewer who looks along +z, with y up, give a normal toward the viewer.
    const Vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    for (const std::uint32_t corner : {a, b, c}) normals[corner] += face;
  }
  for (Vec3& normal : normals) {
    const float length = glm::length(normal);
    normal = length > 0 ? normal / length : Vec3{0, 1, 0};
  }
}

void SolidMesh::Append(const SolidMesh& other, const glm::mat4& place) {
  const auto first = static_cast<std::uint32_t>(positions.size());
  const glm::mat3 linear(place);
  // Normals follow the inverse transpose, so that they stay upright on a stretched surface.
  const glm::mat3 turn = glm::transpose(glm::inverse(linear));
  for (std::size_t corner = 0; corner < other.positions.size(); ++corner) {
    positions.push_back(Vec3(place * glm::vec4(other.positions[corner], 1)));
    normals.push_back(glm::normalize(turn * other.normals[corner]));
  }
  for (const std::uint32_t index : other.indices) indices.push_back(first + index);
}

}  // namespace zen

/*
 * Checks generated meshes for vertex counts, winding and normals, then checks recomputed normals
 * and appending through a matrix. AllKinds pairs each sample shape with its expected vertex count,
 * and the first test walks every triangle of every sample. The second test works on copies, so the
 * shared meshes stay as they were made.
 */
#include "engine/world/meshes.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace zen {
namespace {

struct Made {
  const char* name;
  SharedMesh mesh;
  std::size_t vertices;
};

// The counts follow from the shapes: a box has 4 corners on each of 6 faces, the sphere 7 rows of
// 13, the outline two caps of 5 and 4 corners per side.
std::vector<Made> AllKinds() {
  const std::array<Vec2, 5> pentagon{{{0, 1}, {0.95f, 0.31f}, {0.59f, -0.81f}, {-0.59f, -0.81f}, {-0.95f, 0.31f}}};
  std::array<Vec2, 5> reversed = pentagon;
  std::ranges::reverse(reversed);
  return {{"box", BoxMesh({1, 2, 3}), 24},
          {"plate", PlateMesh({2, 1}), 4},
          {"sphere", SphereMesh(1.5f, 6), 7 * 13},
          {"outline", ExtrudedMesh(pentagon, 0.5f), 5 + 5 + 5 * 4},
          {"outline drawn the other way", ExtrudedMesh(reversed, 0.5f), 30}};
}

// The renderer culls the back faces, so a triangle that runs the wrong way is a hole.
TEST(MeshesTest, EveryTriangleFacesOutwardAlongItsNormals) {
  for (const auto& [name, mesh, vertices] : AllKinds()) {
    EXPECT_EQ(mesh->VertexCount(), vertices) << name;
    ASSERT_EQ(mesh->normals.size(), mesh->positions.size()) << name;
    ASSERT_EQ(mesh->indices.size() % 3, 0u) << name;
    for (std::size_t first = 0; first < mesh->indices.size(); first += 3) {
      const auto corner = [&](int at) { return mesh->positions.at(mesh->indices[first + at]); };
      const Vec3 front = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
      // A triangle without area faces nowhere, and the direction of its cross product would be
      // rounding noise.
      if (glm::length(front) < 1e-6f) continue;
      for (int at = 0; at < 3; ++at) {
        EXPECT_GT(glm::dot(front, mesh->normals[mesh->indices[first + at]]), 0) << name << ", triangle " << first / 3;
      }
      // For a convex solid around the origin, outward is away from it.
      if (std::string_view(name) != "plate") EXPECT_GT(glm::dot(front, corner(0) + corner(1) + corner(2)), 0) << name;
    }
  }
}

TEST(MeshesTest, ComputedNormalsAgreeWithTheFacesAndJoiningCarriesThem) {
  SolidMesh box = *BoxMesh({1, 1, 1});
  const std::vector<Vec3> made = box.normals;
  box.ComputeNormals();
  for (std::size_t corner = 0; corner < made.size(); ++corner) {
    EXPECT_LT(glm::distance(box.normals[corner], made[corner]), 1e-5f);
  }

  SolidMesh joined;
  // The plate's first corner (-1, -1, 0) is scaled to (-3, -1, 0), then moved to (2, -1, 0).
  joined.Append(*PlateMesh({1, 1}), glm::scale(glm::translate(glm::mat4(1), {5, 0, 0}), {3, 1, 1}));
  joined.Append(*PlateMesh({1, 1}), glm::mat4(1));
  ASSERT_EQ(joined.VertexCount(), 8u);
  // The first plate has 6 indices and 4 vertices, so the second plate's index 0 becomes 4.
  EXPECT_EQ(joined.indices[6], 4u);
  EXPECT_EQ(joined.positions[0], Vec3(2, -1, 0));
  EXPECT_LT(glm::distance(joined.normals[0], Vec3(0, 0, -1)), 1e-6f);
}

}  // namespace
}  // namespace zen

/*
 * Builds meshes by appending positions, normals and triangle indices to a SolidMesh. A box is an
 * extruded outline, and plates and extrusions consist of flat polygons that share no vertices, so
 * that each face keeps its own normal and edges stay sharp. The sphere shares its vertices between
 * neighbouring triangles instead, which makes it smooth.
 */
#include "engine/world/meshes.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace zen {
namespace {

/// Adds a flat convex polygon with its front toward `outward`.
void AddPolygon(SolidMesh& mesh, std::span<const Vec3> corners, Vec3 outward) {
  // Indices count on from the vertices already there, so that faces can be added one after another
  // to the same mesh.
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  const Vec3 normal = glm::normalize(outward);
  for (const Vec3& corner : corners) {
    mesh.positions.push_back(corner);
    mesh.normals.push_back(normal);
  }
  // The corners run clockwise before a viewer on the front when their cross product points toward that viewer.
  const Vec3 turn = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
  const bool keep = glm::dot(turn, outward) > 0;
  // A fan around the first corner: five corners give the triangles 0-1-2, 0-2-3 and 0-3-4.
  // Swapping the last two of each turns the front to the other side.
  for (std::uint32_t corner = 1; corner + 1 < corners.size(); ++corner) {
    mesh.indices.push_back(first);
    mesh.indices.push_back(first + (keep ? corner : corner + 1));
    mesh.indices.push_back(first + (keep ? corner + 1 : corner));
  }
}

}  // namespace

void AddQuad(SolidMesh& mesh, const std::array<Vec3, 4>& corners, Vec3 outward) { AddPolygon(mesh, corners, outward); }

SharedMesh BoxMesh(Vec3 half) {
  const std::array<Vec2, 4> outline{{{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}}};
  return ExtrudedMesh(outline, half.z);
}

SharedMesh PlateMesh(Vec2 half) {
  auto mesh = std::make_shared<SolidMesh>();
  AddQuad(*mesh, {{{-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}}},
          {0, 0, -1});
  return mesh;
}

SharedMesh SphereMesh(float radius, int rings) {
  auto mesh = std::make_shared<SolidMesh>();
  const int around = 2 * rings;
  for (int ring = 0; ring <= rings; ++ring) {
    const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
    // The seam is stored twice, at azimuth 0 and at the full turn, so a row has `around + 1`
    // vertices: with 12 rings, 25 in a row and 325 in the mesh.
    for (int step = 0; step <= around; ++step) {
      const float azimuth = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / static_cast<float>(around);
      const Vec3 normal{std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)};
      mesh->positions.push_back(normal * radius);
      mesh->normals.push_back(normal);
    }
  }
  const auto at = [around](int ring, int step) { return static_cast<std::uint32_t>(ring * (around + 1) + step); };
  for (int ring = 0; ring < rings; ++ring) {
    for (int step = 0; step < around; ++step) {
      // Seen from outside, the azimuth runs counterclockwise.
      mesh->indices.insert(mesh->indices.end(), {at(ring, step), at(ring + 1, step + 1), at(ring + 1, step)});
      mesh->indices.insert(mesh->indices.end(), {at(ring, step), at(ring, step + 1), at(ring + 1, step + 1)});
    }
  }
  return mesh;
}

SharedMesh ExtrudedMesh(std::span<const Vec2> outline, float halfDepth) {
  auto mesh = std::make_shared<SolidMesh>();
  // Fewer than three points enclose nothing: the mesh comes back empty, not null.
  if (outline.size() < 3) return mesh;
  Vec2 middle{0};
  for (const Vec2& point : outline) middle += point / static_cast<float>(outline.size());
  std::vector<Vec3> front, back;
  for (const Vec2& point : outline) {
    front.emplace_back(point, -halfDepth);
    back.emplace_back(point, halfDepth);
  }
  AddPolygon(*mesh, front, {0, 0, -1});
  AddPolygon(*mesh, back, {0, 0, 1});
  for (std::size_t side = 0; side < outline.size(); ++side) {
    const std::size_t next = (side + 1) % outline.size();
    const Vec2 along = outline[next] - outline[side];
    Vec2 outward{along.y, -along.x};
    // The perpendicular points in or out depending on the outline's direction. In a convex
    // outline, the side away from the middle is the outer one.
    if (glm::dot(outward, outline[side] - middle) < 0) outward = -outward;
    AddQuad(*mesh, {front[side], front[next], back[next], back[side]}, Vec3(outward, 0));
  }
  return mesh;
}

}  // namespace zen

#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/graphics/solid_mesh.h"

namespace zen {

// Meshes made in code, centred on their origin, with flat faces where they have edges.

using SharedMesh = std::shared_ptr<const SolidMesh>;

SharedMesh BoxMesh(Vec3 halfSize);
/// A rectangle in the x-y plane that faces the viewer, toward -z.
SharedMesh PlateMesh(Vec2 halfSize);
/// Smooth, in `rings` bands from pole to pole and twice as many around.
SharedMesh SphereMesh(float radius, int rings = 12);
/// A convex outline in the x-y plane, in either direction, drawn out from z = -halfDepth to z = +halfDepth.
SharedMesh ExtrudedMesh(std::span<const Vec2> outline, float halfDepth);

/// Adds a flat face of four corners in order around it, turned so that its front faces `outward`.
void AddQuad(SolidMesh& mesh, const std::array<Vec3, 4>& corners, Vec3 outward);

}  // namespace zen

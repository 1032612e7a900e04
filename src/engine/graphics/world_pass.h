#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/graphics/solid_mesh.h"

namespace zen {

/// How one copy of a mesh is placed and coloured.
struct SolidInstance {
  /// The first three rows of its model matrix.
  glm::vec4 rows[3];
  Color color = kWhite;
  /// From 0, matte, to 1, polished.
  float shine = 0;
};

/// Copies of one mesh, drawn in one call.
struct SolidDraw {
  std::shared_ptr<const SolidMesh> mesh;
  std::vector<SolidInstance> instances;
};

/// What a camera sees, for the renderer: lit by one directional light and an ambient one, with depth.
struct WorldPass {
  glm::mat4 viewProjection{1};
  Vec3 eye{0};
  /// Toward the light.
  Vec3 toLight{0, 1, 0};
  Color light = kWhite, ambient{0.4f, 0.4f, 0.4f};
  std::vector<SolidDraw> draws;
};

}  // namespace zen

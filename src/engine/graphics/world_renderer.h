#pragma once

#include <memory>
#include <unordered_map>

#include "engine/graphics/gl_object.h"
#include "engine/graphics/world_pass.h"

namespace zen {

/// Draws world passes over what the window holds, with depth, in one call for each mesh. It keeps each mesh on the
/// graphics card for as long as the mesh lives. One context must be current for as long as it lives.
class WorldRenderer {
 public:
  /// Throws if the context cannot run the shader.
  WorldRenderer();
  ~WorldRenderer();
  WorldRenderer(const WorldRenderer&) = delete;
  WorldRenderer& operator=(const WorldRenderer&) = delete;

  /// Leaves its own program, vertex array and buffers bound, and depth, culling and blending as they were.
  void Draw(const WorldPass& pass);

 private:
  struct Uploaded {
    std::weak_ptr<const SolidMesh> mesh;
    GlBuffer vertices, indices;
  };

  const Uploaded& Upload(const std::shared_ptr<const SolidMesh>& mesh);
  void ForgetExpired();

  GLuint program_;
  GlVertexArray layout_;
  GlBuffer instances_;
  std::unordered_map<const SolidMesh*, std::unique_ptr<Uploaded>> meshes_;
};

}  // namespace zen

#pragma once

#include <memory>
#include <optional>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/gl_object.h"
#include "engine/graphics/textures.h"
#include "engine/graphics/world_renderer.h"

namespace zen {

/// Draws the frames of one draw list with OpenGL ES 3.0. One context must be current for as long as it lives.
class Renderer {
 public:
  /// Throws if the context cannot run the shader.
  explicit Renderer(const DrawList& list);
  ~Renderer();

  /// Draws what the list holds now into the window. Its triangles reach the graphics driver only once after each
  /// change.
  void Draw();
  /// Draws what the list holds now into a bitmap.
  Bitmap Capture();
  /// Draws it into the window, and reads that back before it is shown.
  Bitmap CaptureWindow();

  const Textures& GetTextures() const { return textures_; }
  /// Since the start: the bytes of vertices and indices that reached the graphics driver.
  std::int64_t ListBytesUploaded() const { return listBytes_; }

 private:
  void DrawWorld(const WorldPass& pass);
  Bitmap ReadPixels() const;

  const DrawList& list_;
  GLuint program_;
  GlVertexArray layout_;
  GlBuffer vertices_, indices_;
  Textures textures_;
  std::unique_ptr<WorldRenderer> world_;
  std::int64_t listBytes_ = 0;
  std::optional<std::int64_t> uploadedRevision_;
};

}  // namespace zen

/*
 * Draws a world pass with instancing. All instances go into one streamed buffer, then each mesh is
 * drawn once with its instance attributes pointed at its own stretch of that buffer. Mesh vertices
 * and indices are uploaded on first use and cached by address, with a weak pointer to tell whether
 * the mesh still lives; entries whose mesh has gone are dropped at the start of the next draw. One
 * vertex array serves all meshes, so the attribute pointers are set anew for each.
 */
#include "engine/graphics/world_renderer.h"

#include <cstddef>
#include <span>

#include <glm/gtc/type_ptr.hpp>

#include "engine/graphics/gl_program.h"
#include "engine/graphics/world_shader.h"

namespace zen {
namespace {

// These must match the layout locations in the vertex shader. The matrix rows take 2, 3 and 4, so
// the colour comes at 5.
constexpr GLuint kPosition = 0, kNormal = 1, kRows = 2, kColor = 5, kShine = 6;

struct MeshVertex {
  Vec3 position, normal;
};

// While a buffer is bound, OpenGL reads such pointer arguments as byte offsets into it.
const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void SetUniform(GLuint program, const char* name, Vec3 value) {
  glUniform3f(glGetUniformLocation(program, name), value.x, value.y, value.z);
}

void SetUniform(GLuint program, const char* name, Color value) {
  SetUniform(program, name, Vec3{value.r, value.g, value.b});
}

}  // namespace

WorldRenderer::WorldRenderer() : program_(LinkProgram(kWorldVertexShader, kWorldFragmentShader)) {
  glBindVertexArray(layout_.Name());
  for (GLuint location = kPosition; location <= kShine; ++location) glEnableVertexAttribArray(location);
  // A divisor of 1 advances these once per instance, while position and normal advance per vertex.
  for (GLuint location = kRows; location <= kShine; ++location) glVertexAttribDivisor(location, 1);
}

WorldRenderer::~WorldRenderer() { glDeleteProgram(program_); }

void WorldRenderer::Draw(const WorldPass& pass) {
  ForgetExpired();
  glUseProgram(program_);
  glUniformMatrix4fv(glGetUniformLocation(program_, "viewProjection"), 1, GL_FALSE,
                     glm::value_ptr(pass.viewProjection));
  SetUniform(program_, "eye", pass.eye);
  SetUniform(program_, "toLight", pass.toLight);
  SetUniform(program_, "light", pass.light);
  SetUniform(program_, "ambient", pass.ambient);

  std::vector<SolidInstance> instances;
  for (const SolidDraw& draw : pass.draws)
    instances.insert(instances.end(), draw.instances.begin(), draw.instances.end());
  glBindVertexArray(layout_.Name());
  glBindBuffer(GL_ARRAY_BUFFER, instances_.Name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(instances).size_bytes()), instances.data(),
               GL_STREAM_DRAW);

  glEnable(GL_DEPTH_TEST);
  // Clearing depth obeys the depth mask, so writing has to be on first.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);

  std::size_t first = 0;
  for (const SolidDraw& draw : pass.draws) {
    const std::size_t offset = first * sizeof(SolidInstance);
    // Counted before the skip below, so that a draw left out still moves the offset: after draws
    // of 3 and 2 instances, the third starts at 5.
    first += draw.instances.size();
    if (!draw.mesh || draw.mesh->indices.empty() || draw.instances.empty()) continue;
    const Uploaded& mesh = Upload(draw.mesh);

    // Attribute pointers remember the array buffer bound at the time, and a fresh upload has just
    // bound another one.
    glBindBuffer(GL_ARRAY_BUFFER, instances_.Name());
    for (GLuint row = 0; row < 3; ++row) {
      glVertexAttribPointer(kRows + row, 4, GL_FLOAT, GL_FALSE, sizeof(SolidInstance),
                            BufferOffset(offset + offsetof(SolidInstance, rows) + row * sizeof(glm::vec4)));
    }
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, sizeof(SolidInstance),
                          BufferOffset(offset + offsetof(SolidInstance, color)));
    glVertexAttribPointer(kShine, 1, GL_FLOAT, GL_FALSE, sizeof(SolidInstance),
                          BufferOffset(offset + offsetof(SolidInstance, shine)));
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices.Name());
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), BufferOffset(0));
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), BufferOffset(sizeof(Vec3)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.Name());
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(draw.mesh->indices.size()), GL_UNSIGNED_INT,
                            BufferOffset(0), static_cast<GLsizei>(draw.instances.size()));
  }

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
}

const WorldRenderer::Uploaded& WorldRenderer::Upload(const std::shared_ptr<const SolidMesh>& mesh) {
  auto& slot = meshes_[mesh.get()];
  // The address may be that of a mesh that has gone.
  if (slot && slot->mesh.lock() == mesh) return *slot;
  slot = std::make_unique<Uploaded>();
  // Later calls compare only the pointer, so a mesh must not change once drawn: the card would
  // keep the old vertices, while the index count is read anew.
  slot->mesh = mesh;
  std::vector<MeshVertex> vertices(mesh->positions.size());
  for (std::size_t corner = 0; corner < vertices.size(); ++corner) {
    const bool hasNormal = corner < mesh->normals.size();
    // Corners beyond the end of the normals are lit as if they faced up.
    vertices[corner] = {mesh->positions[corner], hasNormal ? mesh->normals[corner] : Vec3{0, 1, 0}};
  }
  glBindBuffer(GL_ARRAY_BUFFER, slot->vertices.Name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(vertices).size_bytes()), vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->indices.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(mesh->indices).size_bytes()),
               mesh->indices.data(), GL_STATIC_DRAW);
  return *slot;
}

void WorldRenderer::ForgetExpired() {
  std::erase_if(meshes_, [](const auto& entry) { return entry.second->mesh.expired(); });
}

}  // namespace zen

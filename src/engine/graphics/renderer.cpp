/*
 * Replays a draw list through OpenGL: it refreshes the textures, uploads the triangles if the list
 * has changed, then draws the batches in order. Batches that hold a world go to a separate
 * renderer, after which this one's state is bound again. The captures run the same `Draw` and read
 * the result from whichever framebuffer is bound. Program, vertex array and blending are set up
 * once in the constructor, and `Draw` relies on them still being in force.
 */
#include "engine/graphics/renderer.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include <fmt/format.h>

#include "engine/graphics/gl_program.h"
#include "engine/graphics/shader.h"

namespace zen {
namespace {

struct Attribute {
  GLint components;
  GLenum type;
  std::size_t offset;
};

// The index of each row is its attribute location, so the order must match the locations in the
// vertex shader.
constexpr std::array<Attribute, 9> kAttributes{{
    {4, GL_FLOAT, offsetof(Vertex, position)},
    {3, GL_FLOAT, offsetof(Vertex, local)},
    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, borderColor)},
    {4, GL_FLOAT, offsetof(Vertex, halfSize)},
    {4, GL_FLOAT, offsetof(Vertex, corners)},
    {4, GL_FLOAT, offsetof(Vertex, clip.rect)},
    {4, GL_FLOAT, offsetof(Vertex, clip.corners)},
    {1, GL_UNSIGNED_INT, offsetof(Vertex, source)},
}};

const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

template <class T>
void Upload(GLenum target, std::span<const T> values) {
  glBufferData(target, static_cast<GLsizeiptr>(values.size_bytes()), values.data(), GL_STREAM_DRAW);
}

void SetUniform(GLuint program, const char* name, Vec2 value) {
  glUniform2f(glGetUniformLocation(program, name), value.x, value.y);
}

}  // namespace

Renderer::Renderer(const DrawList& list) : list_(list), program_(LinkProgram(kVertexShader, kFragmentShader)) {
  // Uniforms are set on the program in use, so this must come before them.
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "glyphs"), Textures::kGlyphUnit);
  glUniform1i(glGetUniformLocation(program_, "picture"), Textures::kPictureUnit);

  glBindVertexArray(layout_.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
  // The vertex array records this binding, so it must already be bound here.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Name());
  for (GLuint location = 0; const auto& [components, type, offset] : kAttributes) {
    glEnableVertexAttribArray(location);
    // Only the byte colours are normalised, 255 becoming 1.0. The source is converted by value, so
    // 2 arrives as 2.0, which is what the shader compares with.
    glVertexAttribPointer(location++, components, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), BufferOffset(offset));
  }

  glEnable(GL_BLEND);
  // Expects colours already multiplied by their alpha, as the fragment shader's output is scaled
  // by coverage as a whole.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

Renderer::~Renderer() { glDeleteProgram(program_); }

void Renderer::Draw() {
  textures_.BeginFrame(list_.Glyphs(), list_.Pictures());
  const Color background = list_.Background();
  glViewport(0, 0, list_.Window().x, list_.Window().y);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  SetUniform(program_, "windowSize", list_.Window());
  SetUniform(program_, "glyphSheetSize", list_.Glyphs().Sheet());
  // `exchange` returns the revision uploaded before and stores the new one. At first the optional
  // is empty, which equals no number, so the first frame uploads.
  if (std::exchange(uploadedRevision_, list_.Revision()) != list_.Revision()) {
    Upload(GL_ARRAY_BUFFER, list_.Vertices());
    Upload(GL_ELEMENT_ARRAY_BUFFER, list_.Indices());
    listBytes_ += static_cast<std::int64_t>(list_.Vertices().size_bytes() + list_.Indices().size_bytes());
  }
  for (const Batch& batch : list_.Batches()) {
    if (batch.world) {
      DrawWorld(list_.Worlds()[*batch.world]);
      continue;
    }
    if (batch.texture) textures_.BindPicture(*batch.texture);
    // With an index buffer bound, the last argument is a byte offset into it and not an address.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
  }
  textures_.EndFrame();
}

void Renderer::DrawWorld(const WorldPass& pass) {
  // Made on first use, so that a program without a world never compiles its shader.
  if (!world_) world_ = std::make_unique<WorldRenderer>();
  world_->Draw(pass);
  glUseProgram(program_);
  glBindVertexArray(layout_.Name());
  // The vertex array does not record the array buffer binding, though it does bring back the index
  // buffer. Without this line the next vertex upload could go into another buffer.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
}

Bitmap Renderer::Capture() {
  const PixelSize size = list_.Window();
  // Declared before the framebuffer, so that they are destroyed after it.
  const GlRenderbuffer pixels, depth;
  glBindRenderbuffer(GL_RENDERBUFFER, pixels.Name());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glBindRenderbuffer(GL_RENDERBUFFER, depth.Name());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  // Deleting it makes the window the target again.
  const GlFramebuffer target;
  glBindFramebuffer(GL_FRAMEBUFFER, target.Name());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels.Name());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Name());
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw PictureError(fmt::format("The graphics driver cannot draw {} by {} pixels", size.x, size.y));
  }

  Draw();
  // The pixels are read before `target` goes out of scope, while it is still bound.
  return ReadPixels();
}

Bitmap Renderer::CaptureWindow() {
  Draw();
  return ReadPixels();
}

Bitmap Renderer::ReadPixels() const {
  const PixelSize size = list_.Window();
  Bitmap bitmap(size);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
  // OpenGL gives the bottom row first, so rows are swapped about the middle. Of five rows, 0
  // trades with 4 and 1 with 3, while row 2 stays.
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x, &bitmap.At(0, size.y - 1 - y));
  }
  return bitmap;
}

}  // namespace zen

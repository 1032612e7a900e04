/*
 * Rewrites one quad for each particle slot in every late update while the emitter plays, and hands
 * the mesh to the draw list. The mesh is rebuilt only when the number of slots changes; otherwise
 * the vertices are overwritten in place. Without a playing emitter the old mesh is kept but not
 * drawn.
 */
#include "ui/widgets/ui_particle_renderer.h"

#include <algorithm>
#include <array>
#include <span>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/particle_emitter.h"
#include "engine/graphics/draw_list.h"

namespace zen {
namespace {

// The corners run around the quad, and both triangles share the diagonal from 1 to 3. Positions
// and texture points use the same order.
constexpr std::array kCorners{Anchor::kTopLeft, Anchor::kTopRight, Anchor::kBottomRight, Anchor::kBottomLeft};
constexpr std::array kTriangles{0u, 1u, 3u, 1u, 2u, 3u};

glm::quat Orientation(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  // The rightmost factor applies first: z, then x, then y.
  return glm::angleAxis(angles.y, Vec3{0, 1, 0}) * glm::angleAxis(angles.x, Vec3{1, 0, 0}) *
         glm::angleAxis(angles.z, Vec3{0, 0, 1});
}

void WriteQuad(std::span<MeshVertex> quad, const Particle& particle, Vec2 center, Color tint, const Rect& frame) {
  const glm::quat orientation = Orientation(particle.rotation);
  for (std::size_t corner = 0; corner < kCorners.size(); ++corner) {
    // Taking off 0.5 makes the quad turn about its middle. Depth is dropped afterwards, so a turn
    // of 60 degrees about y halves the drawn width.
    const Vec3 offset = orientation * Vec3{(kCorners[corner] - 0.5f) * particle.size, 0};
    quad[corner] = {center + Vec2(offset), particle.color * tint, frame.PointAt(kCorners[corner])};
  }
}

}  // namespace

void UiParticleRenderer::Draw(DrawList& list) const {
  const auto* emitter = GetNode().Get<ParticleEmitter>();
  if (emitter && emitter->IsPlaying()) list.AddMesh(mesh_);
}

void UiParticleRenderer::OnLateUpdate() {
  const auto* emitter = GetNode().Get<ParticleEmitter>();
  if (!emitter || !emitter->IsPlaying()) return;
  // A negative maximum counts as none, before it becomes unsigned.
  const std::size_t slots = std::max(emitter->settings.maxParticles, 0);
  if (mesh_.vertices.size() != slots * kCorners.size()) BuildMesh(slots);

  const auto particles = emitter->Particles();
  const Affine toLocal = emitter->ToLocal();
  for (std::size_t slot = 0; slot < slots; ++slot) {
    const auto quad = std::span(mesh_.vertices).subspan(slot * kCorners.size(), kCorners.size());
    if (slot < particles.size()) {
      const Particle& particle = particles[slot];
      WriteQuad(quad, particle, toLocal * particle.position, GetColor(),
                emitter->settings.sheet.FrameAt(particle.Life()));
    } else {
      // Overwrites what an ended particle left in the slot with a quad of no size, so the indices
      // can stay as they are.
      WriteQuad(quad, {.color = kWhite}, {0, 0}, GetColor(), {{0, 0}, {1, 1}});
    }
  }
}

void UiParticleRenderer::BuildMesh(std::size_t slots) {
  mesh_.vertices.resize(slots * kCorners.size());
  mesh_.indices.clear();
  // The second quad gets the indices 4, 5, 7, 5, 6, 7.
  for (std::uint32_t first = 0; first < mesh_.vertices.size(); first += kCorners.size()) {
    for (const unsigned corner : kTriangles) mesh_.indices.push_back(first + corner);
  }
}

}  // namespace zen

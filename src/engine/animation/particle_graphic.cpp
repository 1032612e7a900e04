/*
 * Draws each particle of the emitter on the same node as a picture or a rounded box around its
 * position. The list's state is read once, each particle's turn and place are multiplied onto it,
 * and it is put back at the end, so that later drawing is not moved along.
 */
#include "engine/animation/particle_graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/particle_emitter.h"
#include "engine/graphics/draw_list.h"

namespace zen {

void ParticleGraphic::Draw(DrawList& list) const {
  const auto* emitter = GetNode().Get<ParticleEmitter>();
  if (!emitter) return;
  const DrawState ownState = list.State();
  const Affine toLocal = emitter->ToLocal();
  for (const Particle& particle : emitter->Particles()) {
    const Vec3 angles = glm::radians(particle.rotation);
    const float cosine = std::cos(angles.z), sine = std::sin(angles.z);
    DrawState state = ownState;
    state.transform = ownState.transform * Affine{{cosine, sine, -sine, cosine}, toLocal * particle.position};
    list.SetState(state);

    // Turns about x and y only squeeze the shape: 60 degrees about y halve the width, as cos 60 is
    // 0.5.
    const Vec2 size = glm::abs(particle.size * Vec2{std::cos(angles.y), std::cos(angles.x)});
    const Rect rect = Rect::Around({0, 0}, size);
    const Color color = particle.color * GetColor();
    if (picture_) {
      list.AddPicture(rect, picture_, {.tint = color, .window = emitter->settings.sheet.FrameAt(particle.Life())});
    } else {
      list.AddBox(rect, {.fill = color, .corners = Corners::All(roundness_ * std::min(size.x, size.y) / 2)});
    }
  }
  list.SetState(ownState);
}

}  // namespace zen

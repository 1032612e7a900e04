/*
 * Spawns particles, moves them each frame and drops them when their life is over. Play and Emit
 * wake the emitter, which connects Step to the frame loop; Step emits what the rate owes, moves
 * and removes particles, and disconnects once nothing is playing. Particles live in the node's
 * space or in the world's, and Spawn and Step convert settings accordingly.
 */
#include "engine/animation/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_loop.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/scene/node.h"

namespace zen {
namespace {

// A floor under drawn lifetimes, so that a draw of zero or less still gives a positive one.
constexpr float kShortestLife = 0.001f;

}  // namespace

Rect ParticleSettings::Sheet::FrameAt(float life) const {
  const glm::ivec2 tiles{std::max(columns, 1), std::max(rows, 1)};
  const int count = tiles.x * tiles.y;
  // The remainder wraps repeated cycles and brings life 1 back to frame 0.
  const int frame = static_cast<int>(life * static_cast<float>(count * std::max(cycles, 0))) % count;
  const Vec2 size = 1.0f / Vec2(tiles);
  // Frames count from the top row while y counts from the bottom. In a sheet of 4 by 2, frame 5 is
  // column 1 of the lower row, at (0.25, 0).
  return Rect::At(Vec2(frame % tiles.x, tiles.y - 1 - frame / tiles.x) * size, size);
}

void ParticleEmitter::Play() {
  if (!GetNode().IsActive()) return;
  playedFor_ = {};
  owed_ = 0;
  emitting_ = settings.rate > 0;
  Emit(settings.burst);
}

void ParticleEmitter::Emit(int count, Vec2 around) {
  if (!GetNode().IsActive()) return;
  // Particles beyond the maximum are dropped, not postponed.
  for (; count > 0 && std::ssize(particles_) < settings.maxParticles; --count) particles_.push_back(Spawn(around));
  // Needed even when nothing was spawned: with a rate and no burst, Step is what produces the
  // first particles.
  Wake();
}

Affine ParticleEmitter::ToLocal() const {
  return settings.space == ParticleSpace::World ? GetNode().LocalToWorld().Inverse() : Affine{};
}

void ParticleEmitter::Clear() {
  if (!particles_.empty()) GetNode().InvalidatePicture();
  particles_.clear();
  // Stops emission too, and Finished is not raised on this path.
  emitting_ = false;
  Sleep();
}

Random& ParticleEmitter::Chance() { return random_ ? *random_ : Slot<Random>(); }

float ParticleEmitter::Draw(ParticleSettings::Range range) { return Chance().Range(range.min, range.max); }

Particle ParticleEmitter::Spawn(Vec2 around) {
  const float direction = glm::radians(Draw(settings.direction));
  Particle particle{
      .position = around + settings.area * Vec2{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})},
      .velocity = Draw(settings.speed) * Vec2{std::cos(direction), std::sin(direction)},
      .startSize = Draw(settings.width) * Vec2{1, settings.heightToWidth},
      .rotation = {0, 0, Draw(settings.rotation)},
      .spin = {Draw(settings.tumble), 0, Draw(settings.spin)},
      .startColor = settings.colors.empty() ? kWhite : Chance().Pick(settings.colors),
      .lifetime = std::max(kShortestLife, Draw(settings.lifetime)),
  };
  if (settings.space == ParticleSpace::World) {
    // Converted once at birth, so a node that moves later leaves its particles behind. Velocity
    // takes the linear part alone, since a shift must not change it.
    const Affine toWorld = GetNode().LocalToWorld();
    particle.position = toWorld * particle.position;
    particle.velocity = toWorld.linear * particle.velocity;
  }
  // A move of no time sets the size and colour for the start of life.
  Move(particle, 0, {});
  return particle;
}

void ParticleEmitter::Move(Particle& particle, float seconds, Vec2 gravity) const {
  particle.age += seconds;
  // Exponential decay makes the loss from drag independent of how time is cut into frames: drag 2
  // leaves about 37% after half a second.
  particle.velocity = (particle.velocity + gravity * seconds) * std::exp(-settings.drag * seconds);
  particle.position += particle.velocity * seconds;
  particle.rotation += particle.spin * seconds;
  particle.size = particle.startSize * settings.sizeOverLife(particle.Life());
  particle.color = particle.startColor * kWhite.WithAlpha(settings.alphaOverLife(particle.Life()));
}

void ParticleEmitter::Wake() {
  if (!std::exchange(awake_, true)) Slot<FrameLoop>().At(Phase::Animation).Connect(*this, &ParticleEmitter::Step);
}

void ParticleEmitter::Sleep() {
  if (std::exchange(awake_, false)) Slot<FrameLoop>().At(Phase::Animation).Disconnect(*this);
}

void ParticleEmitter::Step() {
  const Seconds frame = Slot<Clock>().FrameTime();
  const auto seconds = static_cast<float>(frame.count());
  if (emitting_) {
    // The fraction is carried over: at rate 30 and frames of 0.05 s, 1.5 is owed, one particle
    // appears and 0.5 waits for the next frame. The cap keeps a long frame from piling up a debt.
    owed_ = std::min(owed_ + settings.rate * seconds, static_cast<float>(settings.maxParticles));
    const float due = std::floor(owed_);
    owed_ -= due;
    Emit(static_cast<int>(due));
    playedFor_ += frame;
    emitting_ = settings.endless || playedFor_ < settings.duration;
  }
  // Comes before the removal, so the frame in which the last particle dies is still redrawn.
  if (!particles_.empty()) GetNode().InvalidatePicture();
  const bool isWorld = settings.space == ParticleSpace::World;
  const Vec2 gravity = isWorld ? GetNode().LocalToWorld().linear * settings.gravity : settings.gravity;
  for (Particle& particle : particles_) Move(particle, seconds, gravity);
  std::erase_if(particles_, [](const Particle& particle) { return particle.Life() >= 1; });
  if (IsPlaying()) return;
  // Precedes the signal so that a handler may call Play again; the other way round, the replay
  // would be put to sleep.
  Sleep();
  Finished.Raise();
}

}  // namespace zen

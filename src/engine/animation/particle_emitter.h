#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/clock.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace zen {

/// Where particles fly once they are born: with their emitter's node, or left behind where it moves.
enum class ParticleSpace { Local, World };

/// How particles are born and move. Lengths are in the emitter's local space, angles in degrees anticlockwise.
struct ParticleSettings {
  /// Each particle draws its own value between the two.
  struct Range {
    float min = 0, max = 0;
  };

  /// A picture that holds the frames of an animation, left to right from its top row down.
  struct Sheet {
    int columns = 1, rows = 1;
    /// How often a particle runs through them in its life.
    int cycles = 1;

    /// The frame that shows at a point of a particle's life, in fractions of the picture from its lower left.
    Rect FrameAt(float life) const;
  };

  int maxParticles = 100;
  /// Born at once, on `Play`.
  int burst = 0;
  /// Born each second, for `duration` or, when `endless`, until `Stop`.
  float rate = 0;
  Seconds duration{0};
  bool endless = false;

  /// The size of the box around the pivot in which they are born.
  Vec2 area{0};
  /// In seconds.
  Range lifetime{1, 1};
  Range speed;
  /// From the right: 90 is up.
  Range direction{0, 360};
  Range width{24, 24};
  float heightToWidth = 1;
  Range rotation;
  /// Each second, in the plane and head over heels.
  Range spin, tumble;
  std::vector<Color> colors{kWhite};

  ParticleSpace space = ParticleSpace::Local;
  /// In the local space, whichever `space` is.
  Vec2 gravity{0};
  /// Speed falls to 1/e in 1/drag seconds.
  float drag = 0;
  /// Factors over a particle's life, from 0 to 1.
  Curve sizeOverLife{{0, 1}};
  Curve alphaOverLife{{0.7f, 1}, {1, 0}};
  Sheet sheet;
};

struct Particle {
  /// In the emitter's `space`.
  Vec2 position{0}, velocity{0};
  Vec2 startSize{0}, size{0};
  /// About the three axes, and its change each second.
  Vec3 rotation{0}, spin{0};
  Color startColor, color;
  float age = 0, lifetime = 1;

  /// From 0 at its birth to 1 at its end.
  float Life() const { return age / lifetime; }
};

/// Simulates particles; a `ParticleGraphic` on the same node draws them. Deactivation clears them.
///
/// Their chance comes from the games' shared generator, unless the emitter is given its own, so that effects
/// take nothing from the games' draws.
class ParticleEmitter : public Component {
 public:
  explicit ParticleEmitter(ParticleSettings initial = {}) : settings(std::move(initial)) {}

  void UseGenerator(Random random) { random_ = random; }

  /// Begins anew; the particles that are alive stay.
  void Play();
  /// Adds particles around a point of the local space, as far as there is room.
  void Emit(int count, Vec2 around = {0, 0});
  /// No more are born; the rest live out their time.
  void Stop() { emitting_ = false; }
  void Clear();

  /// While particles are being born or any is alive.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  std::span<const Particle> Particles() const { return particles_; }
  /// From the space of the particles' positions to the node's local space, in which they are drawn.
  Affine ToLocal() const;

  ParticleSettings settings;
  /// It has stopped playing because its last particle died.
  Signal<> Finished;

 private:
  void OnDisable() override { Clear(); }

  Random& Chance();
  float Draw(ParticleSettings::Range range);
  Particle Spawn(Vec2 around);
  void Move(Particle& particle, float seconds, Vec2 gravity) const;
  void Wake();
  void Sleep();
  void Step();

  std::optional<Random> random_;
  std::vector<Particle> particles_;
  Seconds playedFor_{0};
  float owed_ = 0;
  bool emitting_ = false;
  bool awake_ = false;
};

}  // namespace zen

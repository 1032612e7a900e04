#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace zen {

class PhysicsWorld;

/// How a body moves: not at all, only where its node is put, or under forces and collisions.
enum class Motion { Static, Kinematic, Dynamic };

/// A rigid body in the physics world, made of convex pieces in its node's own units, and scaled with its node. It
/// joins the world on its node or above it, or else the stage's, whenever both run. A dynamic body moves its node,
/// to within a thousandth of a unit, so that a body at rest leaves the picture alone; any other follows its node. A
/// static body that is moved is put in its new place; one that moves on its way, such as a turning maze, is kinematic,
/// so that it pushes what it meets. Bodies never fall asleep.
class Body : public Component {
 public:
  explicit Body(Motion motion = Motion::Static, float mass = 1);
  ~Body() override;

  // The pieces; adding one to a body in the world rebuilds it there.
  Body& AddSphere(float radius, Vec3 center = Vec3{0});
  Body& AddBox(Vec3 halfSize, Vec3 center = Vec3{0}, Vec3 euler = Vec3{0});
  /// The hull around the points.
  Body& AddConvex(std::span<const Vec3> points);

  Motion GetMotion() const { return motion_; }
  /// Changing it takes the body out of the world and puts it back, at rest.
  void SetMotion(Motion motion);

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  /// In radians a second, about each axis of the world.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);
  /// Zeroes both velocities.
  void Stop();

  float Friction() const { return friction_; }
  void SetFriction(float friction);
  float Bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);

  /// The world it is in, or null.
  PhysicsWorld* World() const { return world_.Get(); }

  // Known only where the simulation is seen.
  struct Piece;
  struct Simulated;

 protected:
  void Build(Node& node) override;
  void OnEnable() override;
  void OnDisable() override;

  /// A trigger only reports what enters it.
  bool isTrigger_ = false;

 private:
  friend class PhysicsWorld;

  /// Takes it out of its world, and, if it runs, puts it in the one it belongs to.
  void Rejoin();

  Motion motion_;
  float mass_;
  float friction_ = 0.5f, bounciness_ = 0.1f;
  Vec3 velocity_{0}, angularVelocity_{0};
  std::vector<Piece> pieces_;
  /// Only while it is in a world.
  std::unique_ptr<Simulated> simulated_;
  Ref<PhysicsWorld> world_;
};

/// A box that reports each body that comes into it, once as it comes in, and again only after it has left. It
/// follows its node, and nothing bounces off it.
class Trigger : public Body {
 public:
  explicit Trigger(Vec3 halfSize, Vec3 center = Vec3{0});

  /// Raised after the frame's steps, when every dynamic node has its new place.
  Signal<Body&> Entered;
};

}  // namespace zen

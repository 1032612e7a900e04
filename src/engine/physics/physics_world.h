#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/clock.h"
#include "engine/physics/body.h"
#include "engine/world/ray.h"

class btQuaternion;

namespace zen {

struct RayHit {
  Body* body;
  Vec3 point, normal;
  float distance;
};

/// Rigid bodies and triggers under gravity. In the physics phase of each frame, between animation and the late
/// updates, it runs as many fixed steps as whole steps of game time have passed, so the same clock and the same input
/// give the same places, to the bit. Build one for a level and destroy it with the level.
///
/// It simulates in the frame of one node, the world's own by default. What stands still in that frame stands still in
/// the simulation however the node moves, so the walls of a turning maze stay static and exact, and a ball is pushed
/// by them only as gravity and its own way take it. Each step the gravity is the world's, turned into the frame, and
/// every dynamic body's velocities are turned back by the frame's turn in that step, so that what flies keeps its way
/// in the world. Bodies elsewhere follow their nodes as ever; velocities and rays are given in the world's axes.
class PhysicsWorld : public Component {
 public:
  /// A sixtieth of a second: a step to a frame of the virtual clock.
  static constexpr Ticks kStep = Clock::kVirtualFrame;

  explicit PhysicsWorld(Vec3 gravity = {0, -9.81f, 0});
  ~PhysicsWorld() override;

  Vec3 Gravity() const { return gravity_; }
  void SetGravity(Vec3 gravity);
  std::int64_t StepCount() const { return stepCount_; }
  /// While paused, nothing moves and the time that passes is not made up afterwards: for a game under a popup.
  bool IsPaused() const { return paused_; }
  void SetPaused(bool paused) { paused_ = paused; }

  /// The node to simulate in, without its scale; null for the world. A node that goes away gives the world back.
  void SetFrame(Node* frame) { frame_ = frame; }
  Node* Frame() const { return frame_.Get(); }

  /// The nearest body that is not a trigger along the ray, within `length`.
  std::optional<RayHit> Raycast(const Ray& ray, float length = 1000) const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Body;
  struct Simulation;
  using Overlap = std::pair<std::uint64_t, std::uint64_t>;

  void Join(Body& body);
  void Leave(Body& body);
  void Advance();
  void RunSteps(int count);
  void FollowNodes();
  void MoveNodes();
  void NoteOverlaps(std::vector<std::pair<Ref<Trigger>, Ref<Body>>>& entered);
  /// Stands the simulation in the frame turned `from` one way `to` the other, in the steps between two frames.
  void TurnFrame(const btQuaternion& from, const btQuaternion& to);
  /// Where the frame's node stands now, turned but not scaled.
  glm::mat4 FrameNow() const;
  /// A world matrix in the frame that the simulation stands in.
  glm::mat4 InFrame(const glm::mat4& world) const;
  /// A direction of the simulation in the world's axes, and back.
  Vec3 TurnToWorld(Vec3 direction) const;
  Vec3 TurnToFrame(Vec3 direction) const;

  Vec3 gravity_;
  Ref<Node> frame_;
  /// Where the frame stood at the last step, and its inverse.
  glm::mat4 framePose_{1}, fromFrame_{1};
  std::unique_ptr<Simulation> simulation_;
  std::vector<Ref<Body>> bodies_;
  std::set<Overlap> overlaps_;
  std::uint64_t serials_ = 0;
  std::int64_t stepCount_ = 0;
  Ticks steppedTo_{0}, pending_{0};
  bool paused_ = false;
};

/// The world on `node` or above it, or else the first of those that run to have begun; or null.
PhysicsWorld* PhysicsWorldFor(const Node& node);

}  // namespace zen

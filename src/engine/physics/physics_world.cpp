/*
 * Runs Bullet in fixed steps of game time, in the axes of a frame node that may itself move and
 * turn. `Advance` counts out whole steps; `RunSteps` then reads the frame and the nodes, steps
 * Bullet, notes trigger contacts, writes dynamic bodies back to their nodes and raises `Entered`
 * last. `Join` and `Leave` build and take down a body's Bullet objects. `framePose_` and
 * `fromFrame_` convert between world and frame throughout, and the loops rely on every body in
 * `bodies_` having its `simulated_`.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/frame_loop.h"
#include "engine/physics/simulated.h"
#include "engine/scene/stage.h"
#include "engine/world/transform.h"

namespace zen {
namespace {

constexpr float kStepSeconds = std::chrono::duration<float>(PhysicsWorld::kStep).count();
/// Bullet keeps this much room around a hull; a box keeps it inside its size.
constexpr float kHullMargin = 0.01f;
/// Without them, a ball that never sleeps never rolls to a stop, nor stops spinning where it rests.
constexpr float kRollingFriction = 0.001f, kSpinningFriction = 0.001f;
/// A body at rest still trembles by less than this. Its node moves only once the body has gone farther, so that a
/// still world is not drawn again.
constexpr float kLeastMove = 1e-3f;

// The rows of a rotation are unit vectors, so a row's change is close to the angle in radians: a
// turn of 0.002 about one axis shifts two rows by about 0.002, which is past the limit.
bool HasMoved(const btTransform& from, const btTransform& to) {
  if (from.getOrigin().distance2(to.getOrigin()) > kLeastMove * kLeastMove) return true;
  for (int row = 0; row < 3; ++row) {
    if ((from.getBasis()[row] - to.getBasis()[row]).length2() > kLeastMove * kLeastMove) return true;
  }
  return false;
}

// The first three columns are the node's axes, so their lengths are the scale: a column (0, 2, 0)
// means 2 along that axis.
Vec3 ScaleOf(const glm::mat4& place) {
  return {glm::length(Vec3(place[0])), glm::length(Vec3(place[1])), glm::length(Vec3(place[2]))};
}

// glm stores columns and setValue takes rows, hence the order of the arguments. Normalizing takes
// out the scale, which a btTransform has no place for; no axis may have zero length.
btTransform PoseOf(const glm::mat4& place) {
  btMatrix3x3 turn;
  const Vec3 x = glm::normalize(Vec3(place[0])), y = glm::normalize(Vec3(place[1])), z = glm::normalize(Vec3(place[2]));
  turn.setValue(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
  return btTransform(turn, ToBullet(Vec3(place[3])));
}

/// Whether a body's node has been moved: by more than the rounding of a place seen through a turning frame.
bool Differs(const glm::mat4& a, const glm::mat4& b) {
  constexpr float kLeastChange = 1e-4f;
  for (int column = 0; column < 4; ++column) {
    const glm::vec4 change = glm::abs(a[column] - b[column]);
    if (std::max({change.x, change.y, change.z, change.w}) > kLeastChange) return true;
  }
  return false;
}

glm::mat4 MatrixOf(const btTransform& pose) {
  glm::mat4 matrix(1);
  const btMatrix3x3& m = pose.getBasis();
  for (int axis = 0; axis < 3; ++axis) matrix[axis] = glm::vec4(FromBullet(m.getColumn(axis)), 0);
  matrix[3] = glm::vec4(FromBullet(pose.getOrigin()), 1);
  return matrix;
}

glm::mat3 TurnOf(const btTransform& pose) {
  const btMatrix3x3& m = pose.getBasis();
  return glm::mat3(FromBullet(m.getColumn(0)), FromBullet(m.getColumn(1)), FromBullet(m.getColumn(2)));
}

// Only the piece's own size goes in here. `Join` adds its center and turn through a compound, and
// the node's scale through setLocalScaling.
std::unique_ptr<btCollisionShape> ShapeOf(const Body::Piece& piece) {
  switch (piece.kind) {
    case Body::Piece::Kind::Sphere:
      return std::make_unique<btSphereShape>(piece.size.x);
    case Body::Piece::Kind::Box:
      return std::make_unique<btBoxShape>(ToBullet(piece.size));
    case Body::Piece::Kind::Convex:
      break;
  }
  auto hull = std::make_unique<btConvexHullShape>();
  // False puts off the bounds, which are then worked out once, after the last point.
  for (const Vec3& point : piece.points) hull->addPoint(ToBullet(point), false);
  hull->recalcLocalAabb();
  hull->setMargin(kHullMargin);
  return hull;
}

/// The radius of the smallest piece, below which a step's travel needs no sweep.
float InnerRadius(const btCollisionShape& shape, const Body::Piece& piece, Vec3 scale) {
  // The least scale stands for every axis, so the result may be too small but not too large: half
  // sizes 1, 2, 3 scaled by 2, 1, 1 give 1, though the scaled box's least half size is 2.
  const float least = std::min({scale.x, scale.y, scale.z});
  switch (piece.kind) {
    case Body::Piece::Kind::Sphere:
      return piece.size.x * least;
    case Body::Piece::Kind::Box:
      return std::min({piece.size.x, piece.size.y, piece.size.z}) * least;
    case Body::Piece::Kind::Convex:
      break;
  }
  // For a hull, half the radius of the bounding sphere serves as an estimate. The shape is not
  // scaled yet when `Join` calls this, so the scale is applied here.
  btVector3 center;
  btScalar radius = 0;
  shape.getBoundingSphere(center, radius);
  return radius * least / 2;
}

/// Finds the nearest hit, passing over triggers.
struct SolidRay : btCollisionWorld::ClosestRayResultCallback {
  using ClosestRayResultCallback::ClosestRayResultCallback;

  // `Join` gives triggers CF_NO_CONTACT_RESPONSE, which is what hasContactResponse tests.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object->hasContactResponse() && ClosestRayResultCallback::needsCollision(proxy);
  }
};

/// The worlds that run, in the order they began to, so that a body outside every world finds one without a search of
/// the whole stage.
std::vector<Ref<PhysicsWorld>>& RunningWorlds() {
  static std::vector<Ref<PhysicsWorld>> worlds;
  return worlds;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Vec3 gravity) : gravity_(gravity), simulation_(std::make_unique<Simulation>()) {
  simulation_->world.setGravity(ToBullet(gravity));
}

PhysicsWorld::~PhysicsWorld() {
  // `Leave` erases from `bodies_`, so the loop walks a copy.
  for (const Ref<Body>& body : std::vector(bodies_)) {
    if (body) Leave(*body);
  }
}

void PhysicsWorld::SetGravity(Vec3 gravity) {
  gravity_ = gravity;
  simulation_->world.setGravity(ToBullet(TurnToFrame(gravity)));
}

// `PoseOf` drops the frame's scale, so lengths are the same in the simulation as in the world.
// Without a frame, or a transform on it, the two coincide.
glm::mat4 PhysicsWorld::FrameNow() const {
  const Node* frame = frame_.Get();
  const Transform* transform = frame ? TransformOf(*frame) : nullptr;
  if (!transform) return glm::mat4(1);
  return MatrixOf(PoseOf(transform->WorldMatrix()));
}

glm::mat4 PhysicsWorld::InFrame(const glm::mat4& world) const { return fromFrame_ * world; }

// Cutting the matrix to three by three leaves out the position, which must not affect a direction.
Vec3 PhysicsWorld::TurnToWorld(Vec3 direction) const { return glm::mat3(framePose_) * direction; }

Vec3 PhysicsWorld::TurnToFrame(Vec3 direction) const { return glm::mat3(fromFrame_) * direction; }

void PhysicsWorld::OnCreate() { Slot<FrameLoop>().At(Phase::Physics).Connect(*this, &PhysicsWorld::Advance); }

void PhysicsWorld::OnEnable() {
  // A world that is enabled again moves to the back of the list instead of standing in it twice;
  // entries whose world is gone are dropped too.
  std::erase_if(RunningWorlds(), [this](const Ref<PhysicsWorld>& world) { return !world || world.Get() == this; });
  RunningWorlds().push_back(*this);
  // Counting starts from now, so the time spent disabled is not caught up on.
  steppedTo_ = std::chrono::round<Ticks>(Slot<Clock>().GameTime());
  pending_ = Ticks{0};
  // Picks up the bodies that began to run before this world did. One that is already in a world
  // stays there, and one with a nearer running world is left to that.
  for (Body* body : Slot<Stage>().Root().GetAllInChildren<Body>()) {
    if (body->IsRunning() && !body->world_ && PhysicsWorldFor(body->GetNode()) == this) Join(*body);
  }
}

void PhysicsWorld::OnDisable() {
  std::erase_if(RunningWorlds(), [this](const Ref<PhysicsWorld>& world) { return !world || world.Get() == this; });
  for (const Ref<Body>& body : std::vector(bodies_)) {
    if (body) Leave(*body);
  }
  bodies_.clear();
  overlaps_.clear();
}

void PhysicsWorld::Join(Body& body) {
  // A body without pieces stays outside; adding one calls `Rejoin`, which brings it here again.
  if (body.pieces_.empty()) return;
  auto simulated = std::make_unique<Body::Simulated>();
  const Transform& transform = body.GetNode().Require<Transform>();
  simulated->place = InFrame(transform.WorldMatrix());
  const Vec3 scale = ScaleOf(simulated->place);

  float inner = 1e9f;
  for (const Body::Piece& piece : body.pieces_) {
    simulated->shapes.push_back(ShapeOf(piece));
    inner = std::min(inner, InnerRadius(*simulated->shapes.back(), piece, scale));
  }
  const Body::Piece& first = body.pieces_.front();
  // A lone piece that is neither shifted nor turned is used as it is. Otherwise a compound holds
  // each piece's center and turn; it only points to its children, so `shapes` must keep them alive
  // along with it.
  if (body.pieces_.size() == 1 && first.center == Vec3{0} && first.euler == Vec3{0}) {
    simulated->shape = simulated->shapes.front().get();
  } else {
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.pieces_.size()));
    for (std::size_t index = 0; index < body.pieces_.size(); ++index) {
      const Body::Piece& piece = body.pieces_[index];
      glm::mat4 place(Transform::TurnOf(piece.euler));
      place[3] = glm::vec4(piece.center, 1);
      compound->addChildShape(PoseOf(place), simulated->shapes[index].get());
    }
    simulated->shape = compound.get();
    simulated->shapes.push_back(std::move(compound));
  }
  // On a compound this scales the children and their offsets as well.
  simulated->shape->setLocalScaling(ToBullet(scale));

  const bool isDynamic = body.motion_ == Motion::Dynamic;
  // Bullet takes a mass of zero for a body that forces do not move, so a dynamic body gets at
  // least 0.001 even if it was given 0.
  const float mass = isDynamic ? std::max(body.mass_, 1e-3f) : 0;
  btVector3 inertia(0, 0, 0);
  if (isDynamic) simulated->shape->calculateLocalInertia(mass, inertia);
  const btTransform pose = PoseOf(simulated->place);
  // Bullet reads a kinematic body's place from its motion state at each step and derives its
  // velocity from the change. The other kinds have none, which is how `RunSteps` and `FollowNodes`
  // tell them apart.
  if (body.motion_ == Motion::Kinematic) simulated->motionState = std::make_unique<btDefaultMotionState>(pose);
  btRigidBody::btRigidBodyConstructionInfo info(mass, simulated->motionState.get(), simulated->shape, inertia);
  info.m_startWorldTransform = pose;
  info.m_friction = body.friction_;
  info.m_restitution = body.bounciness_;
  info.m_rollingFriction = kRollingFriction;
  info.m_spinningFriction = kSpinningFriction;
  simulated->body = std::make_unique<btRigidBody>(info);
  btRigidBody& rigid = *simulated->body;
  if (body.motion_ == Motion::Kinematic)
    rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (body.isTrigger_) rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  // Bullet does not pass a change of gravity on to a sleeping body, so one would miss the turning
  // of the frame.
  rigid.setActivationState(DISABLE_DEACTIVATION);
  // `Raycast` and `NoteOverlaps` find their way from Bullet's object back to the `Body` through
  // this pointer.
  rigid.setUserPointer(&body);
  if (isDynamic) {
    // A step that carries the body farther than `inner` is swept with a slightly smaller sphere,
    // so that a fast body does not jump through a thin wall: with `inner` at 0.1, travel beyond
    // 0.1 is swept with radius 0.09.
    rigid.setCcdMotionThreshold(inner);
    rigid.setCcdSweptSphereRadius(inner * 0.9f);
    rigid.setLinearVelocity(ToBullet(TurnToFrame(body.velocity_)));
    rigid.setAngularVelocity(ToBullet(TurnToFrame(body.angularVelocity_)));
  }
  // Each joining gets a new number, so a body that leaves and comes back counts as new to a
  // trigger.
  simulated->serial = ++serials_;
  simulated->from = simulated->to = simulated->written = pose;
  simulation_->world.addRigidBody(&rigid);

  body.simulated_ = std::move(simulated);
  body.world_ = *this;
  bodies_.push_back(body);
}

// Does nothing for a body that is in no world. The velocities are saved in world axes before the
// rigid body goes, for the next `Join`, and the rigid body is taken out of Bullet's world before
// it is freed.
void PhysicsWorld::Leave(Body& body) {
  if (!body.simulated_) return;
  btRigidBody& rigid = *body.simulated_->body;
  body.velocity_ = TurnToWorld(FromBullet(rigid.getLinearVelocity()));
  body.angularVelocity_ = TurnToWorld(FromBullet(rigid.getAngularVelocity()));
  simulation_->world.removeRigidBody(&rigid);
  const std::uint64_t serial = body.simulated_->serial;
  std::erase_if(overlaps_,
                [serial](const Overlap& overlap) { return overlap.first == serial || overlap.second == serial; });
  std::erase_if(bodies_, [&body](const Ref<Body>& joined) { return !joined || joined.Get() == &body; });
  body.simulated_.reset();
  body.world_ = nullptr;
}

void PhysicsWorld::Advance() {
  if (!IsRunning()) return;
  const Ticks now = std::chrono::round<Ticks>(Slot<Clock>().GameTime());
  // The clock is still followed during a pause, so no backlog is run when it ends.
  if (paused_) {
    steppedTo_ = now;
    pending_ = Ticks{0};
    return;
  }
  // What is left of a step carries over to the next frame. If a step were 10 ms, three frames of
  // 16 ms would run 1, 2 and 1 steps, leaving 6, 2 and 8 ms.
  pending_ += now - std::exchange(steppedTo_, now);
  const auto steps = static_cast<int>(pending_ / kStep);
  pending_ -= steps * kStep;
  if (steps > 0) RunSteps(steps);
}

void PhysicsWorld::RunSteps(int count) {
  // Taken before `framePose_` is replaced, since the turn between the old frame and the new is
  // spread over the steps: with four of them, `along` is 0.25, 0.5, 0.75 and 1.
  const btQuaternion turnFrom = PoseOf(framePose_).getRotation();
  framePose_ = FrameNow();
  fromFrame_ = glm::inverse(framePose_);
  const btQuaternion turnTo = PoseOf(framePose_).getRotation();
  // This reads the nodes' places through `fromFrame_`, so the new frame must be set by now.
  FollowNodes();
  std::vector<std::pair<Ref<Trigger>, Ref<Body>>> entered;
  btQuaternion turned = turnFrom;
  for (int step = 1; step <= count; ++step) {
    const btScalar along = static_cast<btScalar>(step) / static_cast<btScalar>(count);
    // `turned` is the turn whose axes the velocities are in at present; if it stays the same,
    // there is nothing to convert.
    if (const btQuaternion turn = turnFrom.slerp(turnTo, along); turn != turned) {
      TurnFrame(turned, turn);
      turned = turn;
    }
    for (const Ref<Body>& body : bodies_) {
      Body::Simulated& simulated = *body->simulated_;
      // Kinematic bodies go an equal share of the way in each step, so that they push with a
      // steady speed, and reach their node's place at the last one, where `along` is 1.
      if (!simulated.motionState) continue;
      btTransform pose;
      pose.setOrigin(simulated.from.getOrigin().lerp(simulated.to.getOrigin(), along));
      pose.setRotation(simulated.from.getRotation().slerp(simulated.to.getRotation(), along));
      simulated.motionState->setWorldTransform(pose);
    }
    // With zero substeps Bullet makes one step of exactly the time given, as `Advance` has already
    // divided the time.
    simulation_->world.stepSimulation(kStepSeconds, 0, kStepSeconds);
    ++stepCount_;
    NoteOverlaps(entered);
  }
  MoveNodes();
  for (const auto& [trigger, body] : entered) {
    // A handler may remove or destroy bodies, so each pair is checked again just before its
    // signal.
    if (trigger && body && trigger->world_.Get() == this && body->world_.Get() == this) trigger->Entered.Raise(*body);
  }
}

void PhysicsWorld::TurnFrame(const btQuaternion& from, const btQuaternion& to) {
  simulation_->world.setGravity(quatRotate(to.inverse(), ToBullet(gravity_)));
  // A velocity that stays the same in the world turns the opposite way in the frame's axes. If the
  // frame turns from 0 to 90 degrees about z, (1, 0, 0) becomes (0, -1, 0).
  const btQuaternion back = to.inverse() * from;
  for (const Ref<Body>& body : bodies_) {
    if (body->motion_ != Motion::Dynamic) continue;
    btRigidBody& rigid = *body->simulated_->body;
    rigid.setLinearVelocity(quatRotate(back, rigid.getLinearVelocity()));
    rigid.setAngularVelocity(quatRotate(back, rigid.getAngularVelocity()));
  }
}

// The game may have moved any node since the last frame, and the frame itself may have moved.
void PhysicsWorld::FollowNodes() {
  for (const Ref<Body>& body : bodies_) {
    Body::Simulated& simulated = *body->simulated_;
    btRigidBody& rigid = *simulated.body;
    const glm::mat4 place = InFrame(body->GetNode().Require<Transform>().WorldMatrix());
    // Done before the check below, so that a kinematic body whose node has stopped gets equal ends
    // and stands still, instead of repeating its last move.
    simulated.from = simulated.to;
    if (!Differs(place, simulated.place)) continue;
    // Replaced only when a change is acted on, so small moves add up until they pass the limit.
    simulated.place = place;
    const btTransform pose = PoseOf(place);
    const btVector3 scale = ToBullet(ScaleOf(place));
    if (simulated.shape->getLocalScaling() != scale) simulated.shape->setLocalScaling(scale);
    if (simulated.motionState) {
      simulated.to = pose;
    } else {
      rigid.setWorldTransform(pose);
      rigid.setInterpolationWorldTransform(pose);
      // Keeps `MoveNodes` from taking the game's move for one of the simulation's and writing it
      // back.
      simulated.written = pose;
    }
    simulation_->world.updateSingleAabb(&rigid);
  }
}

void PhysicsWorld::MoveNodes() {
  for (const Ref<Body>& body : std::vector(bodies_)) {
    if (!body || body->motion_ != Motion::Dynamic) continue;
    Body::Simulated& simulated = *body->simulated_;
    const btTransform& pose = simulated.body->getWorldTransform();
    // The comparison is with the pose last written, not that of the step before, so slow rolling
    // adds up and shows in the end.
    if (!HasMoved(simulated.written, pose)) continue;
    simulated.written = pose;
    auto& transform = body->GetNode().Require<Transform>();
    const btTransform inWorld = PoseOf(framePose_) * pose;
    transform.SetWorldPose(FromBullet(inWorld.getOrigin()), TurnOf(inWorld));
    // Read back after the write, so that the next `FollowNodes` does not take this move for one
    // made by the game.
    simulated.place = InFrame(transform.WorldMatrix());
  }
}

void PhysicsWorld::NoteOverlaps(std::vector<std::pair<Ref<Trigger>, Ref<Body>>>& entered) {
  std::set<Overlap> now;
  std::vector<std::pair<Body*, Body*>> fresh;
  btDispatcher& dispatcher = simulation_->dispatcher;
  for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(index);
    auto* trigger = static_cast<Body*>(manifold.getBody0()->getUserPointer());
    auto* other = static_cast<Body*>(manifold.getBody1()->getUserPointer());
    // Only a trigger with a solid body counts; two triggers or two solid bodies are passed over.
    if (trigger->isTrigger_ == other->isTrigger_) continue;
    if (other->isTrigger_) std::swap(trigger, other);
    bool touches = false;
    // Bullet also keeps contact points for shapes that are merely close, with a distance above
    // zero.
    for (int point = 0; point < manifold.getNumContacts(); ++point)
      touches |= manifold.getContactPoint(point).getDistance() <= 0;
    if (!touches) continue;
    const Overlap overlap{trigger->simulated_->serial, other->simulated_->serial};
    // The set counts a pair once even if it has several manifolds, and a pair that touched in the
    // previous step is not fresh, so it is reported again only after a step apart.
    if (now.insert(overlap).second && !overlaps_.contains(overlap)) fresh.emplace_back(trigger, other);
  }
  overlaps_ = std::move(now);
  // Sorting by serial makes the order of signals within a step follow the order of joining, not
  // that of Bullet's manifolds.
  std::ranges::sort(fresh, {}, [](const auto& pair) {
    return Overlap{pair.first->simulated_->serial, pair.second->simulated_->serial};
  });
  // The cast relies on `isTrigger_` being set by `Trigger` alone.
  for (const auto& [trigger, other] : fresh) entered.emplace_back(static_cast<Trigger&>(*trigger), *other);
}

// The ray goes into the frame and the hit comes back out, using the frame of the last steps. The
// fraction is of the whole length: 0.25 of 8 gives 2.
std::optional<RayHit> PhysicsWorld::Raycast(const Ray& ray, float length) const {
  const auto inFrame = [this](Vec3 point) { return ToBullet(Vec3(fromFrame_ * glm::vec4(point, 1))); };
  const btVector3 from = inFrame(ray.origin), to = inFrame(ray.At(length));
  SolidRay closest(from, to);
  simulation_->world.rayTest(from, to, closest);
  if (!closest.hasHit()) return std::nullopt;
  return RayHit{static_cast<Body*>(closest.m_collisionObject->getUserPointer()),
                Vec3(framePose_ * glm::vec4(FromBullet(closest.m_hitPointWorld), 1)),
                TurnToWorld(FromBullet(closest.m_hitNormalWorld)), closest.m_closestHitFraction * length};
}

// The nearest running world on the node or above it wins, then the one that has been running
// longest, wherever it is in the stage; with none running, the result is null.
PhysicsWorld* PhysicsWorldFor(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent()) {
    if (auto* world = above->Get<PhysicsWorld>(); world && world->IsRunning()) return world;
  }
  for (const Ref<PhysicsWorld>& world : RunningWorlds()) {
    if (world && world->IsRunning()) return world.Get();
  }
  return nullptr;
}

}  // namespace zen

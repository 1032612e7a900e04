#pragma once

// Only the physics folder sees Bullet.

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"

namespace zen {

struct Body::Piece {
  enum class Kind { Sphere, Box, Convex } kind;
  Vec3 size{0};
  Vec3 center{0}, euler{0};
  std::vector<Vec3> points;
};

/// A body's part of the simulation.
struct Body::Simulated {
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  /// The one that the body uses: a piece alone or all of them together.
  btCollisionShape* shape = nullptr;
  std::unique_ptr<btDefaultMotionState> motionState;
  std::unique_ptr<btRigidBody> body;
  std::uint64_t serial = 0;
  /// The node's world matrix as the body last saw or made it.
  glm::mat4 place{0};
  btTransform from, to;
  /// What the node was last given, so that a resting body leaves the picture alone.
  btTransform written;
};

/// Bullet's pools are filled in full when they are made; what outgrows them comes from the heap, so they need only
/// the contacts of a usual world. Rolling balls with the most balls keeps about 1,600 at a time.
inline btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo sizes;
  sizes.m_defaultMaxPersistentManifoldPoolSize = 1024;
  sizes.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
  return sizes;
}

struct PhysicsWorld::Simulation {
  btDefaultCollisionConfiguration configuration{PoolSizes()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

}  // namespace zen

/*
 * Keeps a body's settings and pieces, and passes them to Bullet while the body is in a world.
 * `PhysicsWorld` sets `simulated_` and `world_` together in `Join` and clears them together in
 * `Leave`. New pieces or a new motion go through `Rejoin`, which has the rigid body built anew;
 * the other setters write both the field and the live rigid body.
 */
#include "engine/physics/body.h"

#include "engine/physics/simulated.h"
#include "engine/scene/node.h"
#include "engine/world/transform.h"

namespace zen {

Body::Body(Motion motion, float mass) : motion_(motion), mass_(mass) {}

Body::~Body() {
  // The rigid body must be out of Bullet's world before `simulated_` frees it.
  if (world_) world_->Leave(*this);
}

void Body::Build(Node& node) { node.GetOrAdd<Transform>(); }

Body& Body::AddSphere(float radius, Vec3 center) {
  pieces_.push_back({.kind = Piece::Kind::Sphere, .size = Vec3{radius}, .center = center});
  Rejoin();
  return *this;
}

Body& Body::AddBox(Vec3 halfSize, Vec3 center, Vec3 euler) {
  pieces_.push_back({.kind = Piece::Kind::Box, .size = halfSize, .center = center, .euler = euler});
  Rejoin();
  return *this;
}

Body& Body::AddConvex(std::span<const Vec3> points) {
  pieces_.push_back({.kind = Piece::Kind::Convex, .points = {points.begin(), points.end()}});
  Rejoin();
  return *this;
}

void Body::SetMotion(Motion motion) {
  if (motion == motion_) return;
  motion_ = motion;
  velocity_ = angularVelocity_ = Vec3{0};
  Rejoin();
}

// The simulation's velocities lie in its frame's axes.
Vec3 Body::Velocity() const {
  return simulated_ ? world_->TurnToWorld(FromBullet(simulated_->body->getLinearVelocity())) : velocity_;
}

void Body::SetVelocity(Vec3 velocity) {
  velocity_ = velocity;
  if (simulated_) simulated_->body->setLinearVelocity(ToBullet(world_->TurnToFrame(velocity)));
}

Vec3 Body::AngularVelocity() const {
  return simulated_ ? world_->TurnToWorld(FromBullet(simulated_->body->getAngularVelocity())) : angularVelocity_;
}

void Body::SetAngularVelocity(Vec3 velocity) {
  angularVelocity_ = velocity;
  if (simulated_) simulated_->body->setAngularVelocity(ToBullet(world_->TurnToFrame(velocity)));
}

void Body::Stop() {
  SetVelocity(Vec3{0});
  SetAngularVelocity(Vec3{0});
}

void Body::SetFriction(float friction) {
  friction_ = friction;
  if (simulated_) simulated_->body->setFriction(friction);
}

void Body::SetBounciness(float bounciness) {
  bounciness_ = bounciness;
  if (simulated_) simulated_->body->setRestitution(bounciness);
}

void Body::OnEnable() { Rejoin(); }

void Body::OnDisable() {
  if (world_) world_->Leave(*this);
}

// `Leave` saves the velocities in the fields and `Join` reads them again, so a dynamic body that
// gains a piece keeps moving.
void Body::Rejoin() {
  if (world_) world_->Leave(*this);
  if (!IsRunning()) return;
  if (PhysicsWorld* world = PhysicsWorldFor(GetNode())) world->Join(*this);
}

Trigger::Trigger(Vec3 halfSize, Vec3 center) : Body(Motion::Static, 0) {
  // `Join` reads the flag, so it must be set before the trigger enters a world.
  isTrigger_ = true;
  AddBox(halfSize, center);
}

}  // namespace zen

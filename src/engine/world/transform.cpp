/*
 * Keeps position, angles and scale as the stored values and derives matrices from them. The local
 * matrix is cached until a setter changes a value, while the world matrix is multiplied up through
 * the transforms above at each call. World setters go the other way, through the inverse of the
 * parent's matrix, which therefore must have no scale of zero.
 */
#include "engine/world/transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/node.h"

namespace zen {
namespace {

glm::mat3 AboutAxis(Vec3 axis, float degrees) {
  return glm::mat3(glm::rotate(glm::mat4(1), glm::radians(degrees), glm::normalize(axis)));
}

}  // namespace

glm::mat3 Transform::TurnOf(Vec3 euler) {
  return AboutAxis({0, 1, 0}, euler.y) * AboutAxis({1, 0, 0}, euler.x) * AboutAxis({0, 0, 1}, euler.z);
}

Vec3 Transform::EulerOf(const glm::mat3& turn) {
  const glm::mat3 m(glm::normalize(turn[0]), glm::normalize(turn[1]), glm::normalize(turn[2]));
  // Columns first: m[column][row].
  const float sinX = -glm::clamp(m[2][1], -1.0f, 1.0f);
  const float x = std::asin(sinX);
  // Close to 90 degrees about x, the turns about y and z act about the same axis and cannot be
  // told apart, so z becomes 0 and y takes the whole turn.
  if (std::abs(sinX) > 0.99999f) return glm::degrees(Vec3{x, std::atan2(-m[0][2], m[0][0]), 0});
  return glm::degrees(Vec3{x, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])});
}

void Transform::Turn(Vec3 axis, float degrees) {
  const Vec3 unit = glm::normalize(axis);
  // The turn about z applies first, so its angle simply adds up and is not wrapped: 350 and 20
  // make 370, where the way through matrices would give 10.
  if (unit == Vec3{0, 0, 1}) return SetEuler(euler_ + Vec3{0, 0, degrees});
  SetEuler(EulerOf(TurnOf(euler_) * AboutAxis(unit, degrees)));
}

const glm::mat4& Transform::LocalMatrix() const {
  if (local_) return *local_;
  glm::mat4& matrix = local_.emplace(TurnOf(euler_));
  // Scaling the columns stretches the node along its own axes, before it is turned.
  matrix[0] *= scale_.x;
  matrix[1] *= scale_.y;
  matrix[2] *= scale_.z;
  matrix[3] = glm::vec4(position_, 1);
  return matrix;
}

glm::mat4 Transform::ParentMatrix() const {
  for (const Node* above = GetNode().Parent(); above; above = above->Parent()) {
    if (const Transform* transform = TransformOf(*above)) return transform->WorldMatrix();
  }
  return glm::mat4(1);
}

void Transform::SetWorldPosition(Vec3 position) {
  SetPosition(Vec3(glm::inverse(ParentMatrix()) * glm::vec4(position, 1)));
}

Vec3 Transform::WorldEuler() const { return EulerOf(glm::mat3(WorldMatrix())); }

void Transform::SetWorldEuler(Vec3 degrees) {
  SetEuler(EulerOf(glm::inverse(glm::mat3(ParentMatrix())) * TurnOf(degrees)));
}

void Transform::SetWorldPose(Vec3 position, const glm::mat3& turn) {
  const glm::mat4 parent = ParentMatrix();
  SetEuler(EulerOf(glm::inverse(glm::mat3(parent)) * turn));
  SetPosition(Vec3(glm::inverse(parent) * glm::vec4(position, 1)));
}

Vec3 Transform::Forward() const { return glm::normalize(Vec3(WorldMatrix()[2])); }

void Transform::SetParent(Node& parent, KeepPlace keep) {
  // Has to be read before the move, since it is worked out through the parent of the moment.
  const glm::mat4 world = WorldMatrix();
  GetNode().SetParent(parent);
  if (keep == KeepPlace::World) Place(world);
}

void Transform::Place(const glm::mat4& world) {
  const glm::mat4 local = glm::inverse(ParentMatrix()) * world;
  const glm::mat3 linear(local);
  SetScale({glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])});
  SetEuler(EulerOf(linear));
  SetPosition(Vec3(local[3]));
}

// The setters end here: an equal value does nothing, and any other drops the cached matrix, which
// would otherwise stay out of date.
void Transform::Set(Vec3& member, Vec3 value) {
  if (member == value) return;
  member = value;
  local_.reset();
  if (IsRunning()) GetNode().InvalidatePicture();
}

void Transform::OnEnable() { GetNode().InvalidatePicture(); }
void Transform::OnDisable() { GetNode().InvalidatePicture(); }

Transform* TransformOf(const Node& node) { return node.Get<Transform>(); }

}  // namespace zen

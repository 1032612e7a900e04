#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace zen {

class Node;

/// What stays as it is when a node with a transform moves to another parent.
enum class KeepPlace { Local, World };

/// Where a node lies in the three-dimensional world: x to the right, y up, z away from the viewer. A transform is
/// relative to the nearest one above it; a node without one hands its parent's on to its children unchanged.
class Transform : public Component {
 public:
  explicit Transform(Vec3 position = Vec3{0}, Vec3 euler = Vec3{0}, Vec3 scale = Vec3{1})
      : position_(position), euler_(euler), scale_(scale) {}

  Vec3 Position() const { return position_; }
  void SetPosition(Vec3 position) { Set(position_, position); }
  /// In degrees, kept as given. The turn about z applies first, then the one about x, then the one about y.
  Vec3 Euler() const { return euler_; }
  void SetEuler(Vec3 degrees) { Set(euler_, degrees); }
  Vec3 Scale() const { return scale_; }
  void SetScale(Vec3 scale) { Set(scale_, scale); }
  /// Turns it about one of its own axes. About its own z, only the third angle changes.
  void Turn(Vec3 axis, float degrees);

  const glm::mat4& LocalMatrix() const;
  /// That of the nearest transform above, or the identity.
  glm::mat4 ParentMatrix() const;
  glm::mat4 WorldMatrix() const { return ParentMatrix() * LocalMatrix(); }

  Vec3 WorldPosition() const { return Vec3(WorldMatrix()[3]); }
  void SetWorldPosition(Vec3 position);
  /// As `Euler`, in the world's axes; a parent that is stretched unevenly makes it approximate.
  Vec3 WorldEuler() const;
  void SetWorldEuler(Vec3 degrees);
  /// Puts it there in the world, turned so, and leaves its scale alone.
  void SetWorldPose(Vec3 position, const glm::mat3& turn);
  /// Its own +z, in the world.
  Vec3 Forward() const;

  /// Moves its node under `parent`. Keeping the world place changes the local values, as far as a parent's scale
  /// allows.
  void SetParent(Node& parent, KeepPlace keep = KeepPlace::Local);

  /// The angles, in degrees and in this order, of a matrix of turns; for a turned and scaled one, of its turn.
  static Vec3 EulerOf(const glm::mat3& turn);
  static glm::mat3 TurnOf(Vec3 euler);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(Vec3& member, Vec3 value);
  /// Takes local values that put it at `world` in the world.
  void Place(const glm::mat4& world);

  Vec3 position_, euler_, scale_;
  /// Made from the three on first use.
  mutable std::optional<glm::mat4> local_;
};

/// The transform of a node, or null.
Transform* TransformOf(const Node& node);

}  // namespace zen

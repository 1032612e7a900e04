#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/body.h"
#include "engine/scene/component.h"
#include "engine/world/material.h"
#include "engine/world/mesh_renderer.h"
#include "games/levelpack/rolling_balls/rules/level_data.h"
#include "games/levelpack/rolling_balls/rules/walls.h"

namespace zen::rolling_balls {

/// A ball. It rolls in its level object, and after it has left it flies to the next one.
class Sphere : public Component {
 public:
  /// Its place in the game manager's list of balls, and the level object it was spawned in.
  int Index = 0;
  int LevelObjIndex = 0;

  void SetMaterial(const Material& material);
  /// Ready to roll: it collides and falls again, at rest, and a flight under way ends without its callback.
  void ResetObj();
  /// Flies to `target`, in the world, in 0.75 s, under `flightParent` and without colliding; then calls `finished`.
  void AnimateTo(Vec3 target, std::function<void()> finished, Node& flightParent);
  bool IsAnimating() const { return isAnimating_; }

  static constexpr float kFlightSeconds = 0.75f;

 protected:
  void OnUpdate() override;

 private:
  bool isAnimating_ = false;
  Vec3 fromPos_{0}, toPos_{0};
  float timer_ = 0;
  std::function<void()> finishedCallback_;
};

/// One of the six boxes around a level object that see its balls leave. Balls of other objects pass unreported.
class OutsideCollider : public Component {
 public:
  int LevelObjIndex = 0;
  std::function<void(Sphere&)> OnSphereCollided;

 protected:
  void OnCreate() override;
};

/// A wall piece that answers the pointer, for a maze made by hand in a scene: it says when the pointer comes over its
/// body, stays over it and leaves it. The mazes built from level files are made without it.
class WallPiece : public Component {
 public:
  enum class Type { Circle = 0, Straight = 1 };

  /// The ring or band, and the section or radial wall, that it stands for.
  int LevelIndex = 0;
  int SectionIndex = 0;
  Type PieceType = Type::Circle;
  bool IsRemoved = false;
  std::function<void(WallPiece&)> OnMouseEnterPiece, OnMouseOverPiece, OnMouseExitPiece;

  /// Of its node's renderer, found when it was first enabled.
  void SetMaterial(const Material& material);

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  /// Whether the main camera's ray through the pointer meets its own body first.
  bool IsUnderPointer() const;

  Ref<MeshRenderer> meshRenderer_;
  bool isPointerOver_ = false;
};

/// Writes every normal of the holder's mesh to the log, one a line: for looking into a generated mesh.
void PrintNormals(const MeshRenderer& meshHolder);

/// One level object: the container that stands still, and the main object in it that turns.
struct LevelObjects {
  Ref<Node> levelContainer;
  Ref<Node> mainLevelObject;
  /// The walls, in the main object: at the maze's offset, so that it turns about its middle.
  Ref<Node> walls;
  /// How far the maze and its board reach from its middle, turned any way, in the container's units.
  float reach = 0;
};

/// What a level is built from, beside its data.
struct LevelLook {
  MazeSizes sizes;
  /// Half the depth of the walls, for the level's ball total.
  float wallLength = 0.6f;
  /// The level objects' scale, for the screen's shape.
  float scale = 1;
  float spaceBetweenLevelObjects = 15;
  Material wallMaterial;
  /// The board behind the walls, in the maze's shape; none without a material.
  std::optional<Material> boardMaterial;
};

/// A built level: "level-container" under the given parent, and its objects in order.
struct BuiltLevel {
  Ref<Node> container;
  std::vector<LevelObjects> objects;
};

/// Builds every object of the level, stacked downward, the active one facing the viewer and the others lying flat;
/// each object's walls are one mesh and one static body of a convex piece a wall, between two plates that keep the
/// balls within the walls' depth, the one behind shown as a board in the maze's shape. An object whose data cannot be
/// played is logged and left without walls. Each ball that leaves its own object is handed to `ballOut`.
BuiltLevel CreateLevelObjects(Node& parent, const LevelInfo& level, int activeObjIndex, const LevelLook& look,
                              const std::function<void(Sphere&)>& ballOut);

/// Turns a main object about its depth axis. The physics runs in the active one's frame, where its walls stand still:
/// its balls feel the gravity turn, and what flies keeps its way in the world.
void TurnMaze(Node& mainLevelObject, float degrees);

/// Shows or hides a level object's walls, board and rim; its walls stand in the physics either way. The objects lying
/// flat above and below the one in play are hidden, since deep walls would reach into the view's edges.
void ShowMaze(const LevelObjects& object, bool shown);

}  // namespace zen::rolling_balls

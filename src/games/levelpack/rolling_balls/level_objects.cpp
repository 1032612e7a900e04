#include "games/levelpack/rolling_balls/level_objects.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/input.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/world/camera.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/meshes.h"
#include "engine/world/transform.h"

namespace zen::rolling_balls {
namespace {

/// The six faces of a wall piece, drawn out from -depth to +depth, added to one mesh; and its hull to the body.
void AddWallPiece(SolidMesh& mesh, Body& body, const WallOutline& outline, float depth) {
  std::array<Vec3, 8> c;
  Vec3 middle{0};
  for (int i = 0; i < 4; ++i) {
    c[i] = Vec3(outline[i], -depth);
    c[i + 4] = Vec3(outline[i], depth);
    middle += c[i] / 4.0f;
  }
  middle.z = 0;
  const std::array<std::array<int, 4>, 6> faces{
      {{0, 1, 2, 3}, {0, 4, 5, 1}, {1, 5, 6, 2}, {2, 6, 7, 3}, {0, 3, 7, 4}, {5, 4, 7, 6}}};
  for (const auto& face : faces) {
    const std::array<Vec3, 4> corners{c[face[0]], c[face[1]], c[face[2]], c[face[3]]};
    const Vec3 center = (corners[0] + corners[1] + corners[2] + corners[3]) / 4.0f;
    AddQuad(mesh, corners, center - middle);
  }
  body.AddConvex(c);
}

/// The board's margin beyond the outermost walls, and its thickness; the frame's beyond the board, and its thickness.
constexpr float kBoardMargin = 0.3f, kBoardHalfDepth = 0.04f, kFrameMargin = 0.2f, kFrameHalfDepth = 0.12f;

/// The outline of a board behind a maze, `margin` beyond its walls, in the walls' own plane, clockwise as seen by the
/// viewer; empty for an object without walls.
std::vector<Vec2> BoardOutline(const LevelData& data, const MazeSizes& sizes, float margin) {
  const float wt = sizes.wallThickness;
  std::vector<Vec2> outline;
  LevelData::Type type{};
  try {
    type = data.LevelType();
  } catch (const LevelDataError&) {
    return outline;
  }
  switch (type) {
    case LevelData::Type::Circle: {
      constexpr int kSides = 64;
      const float radius = sizes.circleLevelSize + wt + margin;
      for (int side = 0; side < kSides; ++side)
        outline.push_back(Dir(-360.0f * static_cast<float>(side) / kSides) * radius);
      break;
    }
    case LevelData::Type::Square: {
      const float a = sizes.squareLevelSize + wt + margin;
      outline = {{-a, -a}, {-a, a}, {a, a}, {a, -a}};
      break;
    }
    case LevelData::Type::Triangle: {
      const float s = sizes.triangleLevelSize, h = s * 0.8660254f;
      // The triangle's sides pushed out by the margin and the walls: its corners move out twice as far.
      const float out = 2 * (wt + margin);
      const Vec2 middle{0, -h / 3};
      for (const Vec2 corner : {Vec2{-s, -h}, Vec2{0, h}, Vec2{s, -h}}) {
        const Vec2 away = corner - middle;
        outline.push_back(corner + away / std::sqrt(away.x * away.x + away.y * away.y) * out);
      }
      break;
    }
  }
  return outline;
}

/// The radius of the circle that the outline sweeps as it turns about the maze's middle.
float TurningReach(const std::vector<Vec2>& outline, Vec2 offset) {
  float reach = 0;
  for (const Vec2 corner : outline) reach = std::max(reach, glm::length(corner + offset));
  return reach;
}

WallLayout LayOut(const LevelData& data, const MazeSizes& sizes) {
  try {
    return LayOutWalls(data, sizes);
  } catch (const LevelDataError&) {
    // The data has said why; its object has no walls, and its balls leave it at once.
    return {};
  }
}

void CreateOutsideCollider(Node& container, int index, Vec3 position, Vec3 size, float scale,
                           const std::function<void(Sphere&)>& ballOut) {
  Node& node = container.AddChild("outside-collider-back");
  // The container's scale moves the boxes, but does not size them.
  node.Add<Transform>(position, Vec3{0}, Vec3{1 / scale});
  node.Add<Trigger>(size / 2.0f);
  auto& outside = node.Add<OutsideCollider>();
  outside.LevelObjIndex = index;
  outside.OnSphereCollided = ballOut;
}

}  // namespace

void Sphere::SetMaterial(const Material& material) {
  if (auto* renderer = GetNode().Get<MeshRenderer>()) renderer->SetMaterial(material);
}

void Sphere::ResetObj() {
  isAnimating_ = false;
  timer_ = 0;
  finishedCallback_ = nullptr;
  if (auto* body = GetNode().Get<Body>()) {
    body->SetEnabled(true);
    body->SetMotion(Motion::Dynamic);
    body->Stop();
  }
}

void Sphere::AnimateTo(Vec3 target, std::function<void()> finished, Node& flightParent) {
  auto& transform = GetNode().Require<Transform>();
  isAnimating_ = true;
  fromPos_ = transform.WorldPosition();
  toPos_ = target;
  timer_ = 0;
  // Out of the simulation while it flies, so that it meets nothing on its way.
  if (auto* body = GetNode().Get<Body>()) body->SetEnabled(false);
  // It takes its local turn and scale into the world, and so loses the container's scale.
  transform.SetParent(flightParent, KeepPlace::Local);
  transform.SetWorldPosition(fromPos_);
  finishedCallback_ = std::move(finished);
}

void Sphere::OnUpdate() {
  if (!isAnimating_) return;
  timer_ += static_cast<float>(Slot<Clock>().FrameTime().count());
  if (timer_ >= kFlightSeconds) {
    timer_ = kFlightSeconds;
    isAnimating_ = false;
  }
  GetNode().Require<Transform>().SetWorldPosition(fromPos_ + (toPos_ - fromPos_) *
                                                                 std::clamp(timer_ / kFlightSeconds, 0.0f, 1.0f));
  if (!isAnimating_ && finishedCallback_) std::exchange(finishedCallback_, nullptr)();
}

void OutsideCollider::OnCreate() {
  GetNode().Require<Trigger>().Entered.Connect(*this, [this](Body& body) {
    auto* sphere = body.GetNode().Get<Sphere>();
    if (OnSphereCollided && sphere && sphere->LevelObjIndex == LevelObjIndex) OnSphereCollided(*sphere);
  });
}

void WallPiece::SetMaterial(const Material& material) {
  if (meshRenderer_) meshRenderer_->SetMaterial(material);
}

void WallPiece::OnEnable() {
  if (!meshRenderer_) meshRenderer_ = GetNode().Get<MeshRenderer>();
}

bool WallPiece::IsUnderPointer() const {
  const auto* body = GetNode().Get<Body>();
  const Camera* camera = Camera::Main();
  if (!body || !body->World() || !camera) return false;
  const std::optional<RayHit> hit = body->World()->Raycast(camera->ScreenRay(Slot<Input>().PointerPosition()));
  return hit && hit->body == body;
}

void WallPiece::OnUpdate() {
  const bool over = IsUnderPointer();
  const bool was = std::exchange(isPointerOver_, over);
  const auto* handler = over && !was ? &OnMouseEnterPiece
                        : over       ? &OnMouseOverPiece
                        : was        ? &OnMouseExitPiece
                                     : nullptr;
  if (handler && *handler) (*handler)(*this);
}

void PrintNormals(const MeshRenderer& meshHolder) {
  if (!meshHolder.Mesh()) return;
  for (const Vec3 normal : meshHolder.Mesh()->normals) Log::Info("({}, {}, {})", normal.x, normal.y, normal.z);
}

BuiltLevel CreateLevelObjects(Node& parent, const LevelInfo& level, int activeObjIndex, const LevelLook& look,
                              const std::function<void(Sphere&)>& ballOut) {
  BuiltLevel built;
  const float space = look.spaceBetweenLevelObjects, wl = look.wallLength;
  Node& container = parent.AddChild("level-container");
  container.Add<Transform>(Vec3{0, space * static_cast<float>(activeObjIndex), 0});
  built.container = container;
  for (int i = 0; i < level.ObjectCount(); ++i) {
    Node& objectContainer = container.AddChild("level-object-container");
    objectContainer.Add<Transform>(Vec3{0, -space * static_cast<float>(i), 0}, Vec3{0}, Vec3{look.scale});
    Node& main = objectContainer.AddChild("main-level-obj");
    main.Add<Transform>(Vec3{0}, Vec3{i == activeObjIndex ? 0.0f : 90.0f, 0, 0});

    const WallLayout layout = LayOut(level.LevelDatas[i], look.sizes);
    Node& walls = main.AddChild("wall-pieces");
    walls.Add<Transform>(Vec3(layout.offset, 0));
    auto& body = walls.Add<Body>(Motion::Static);
    auto mesh = std::make_shared<SolidMesh>();
    for (const WallOutline& piece : layout.pieces) AddWallPiece(*mesh, body, piece, wl);
    mesh->ComputeNormals();
    if (!layout.pieces.empty()) walls.Add<MeshRenderer>(std::move(mesh), look.wallMaterial);
    const bool hasBoard = look.boardMaterial && !layout.pieces.empty();
    const std::vector<Vec2> board =
        hasBoard ? BoardOutline(level.LevelDatas[i], look.sizes, kBoardMargin) : std::vector<Vec2>{};
    const std::vector<Vec2> frame =
        hasBoard ? BoardOutline(level.LevelDatas[i], look.sizes, kBoardMargin + kFrameMargin) : std::vector<Vec2>{};
    if (hasBoard && !board.empty()) {
      Node& plate = walls.AddChild("board");
      plate.Add<Transform>(Vec3{0, 0, wl + kBoardHalfDepth});
      plate.Add<MeshRenderer>(ExtrudedMesh(board, kBoardHalfDepth), *look.boardMaterial);
      // A rim of the walls' own plastic behind the board, which gives the toy its edge.
      Node& rim = walls.AddChild("frame");
      rim.Add<Transform>(Vec3{0, 0, wl + 2 * kBoardHalfDepth + kFrameHalfDepth});
      rim.Add<MeshRenderer>(ExtrudedMesh(frame, kFrameHalfDepth), look.wallMaterial);
    }
    // An object without walls is boxed in as a circle would be, so that its balls fall out of it; boxes of no size
    // would let them fall for ever.
    const float size = layout.outsideColliderSize > 0 ? layout.outsideColliderSize : look.sizes.circleLevelSize + 1;
    // The plates before and behind: their inner faces lie on the walls' front and back.
    for (const float side : {1.0f, -1.0f}) body.AddBox({1.25f * size, 1.25f * size, 0.5f}, {0, 0, side * (wl + 0.5f)});

    const float q = size + 0.5f, w = 3 * size;
    const std::array<std::pair<Vec3, Vec3>, 6> boxes{{{{-q, 0, 0}, {1, w, w}},
                                                      {{q, 0, 0}, {1, w, w}},
                                                      {{0, -q, 0}, {w, 1, w}},
                                                      {{0, q, 0}, {w, 1, w}},
                                                      {{0, 0, -q}, {w, w, 1}},
                                                      {{0, 0, q}, {w, w, 1}}}};
    for (const auto& [position, box] : boxes)
      CreateOutsideCollider(objectContainer, i, position, box, look.scale, ballOut);
    built.objects.push_back({objectContainer, main, walls, TurningReach(frame, layout.offset)});
  }
  return built;
}

void TurnMaze(Node& mainLevelObject, float degrees) { mainLevelObject.Require<Transform>().Turn({0, 0, 1}, degrees); }

void ShowMaze(const LevelObjects& object, bool shown) {
  if (!object.walls) return;
  if (auto* renderer = object.walls->Get<MeshRenderer>()) renderer->SetEnabled(shown);
  for (const auto& part : object.walls->Children()) {
    if (auto* renderer = part->Get<MeshRenderer>()) renderer->SetEnabled(shown);
  }
}

}  // namespace zen::rolling_balls

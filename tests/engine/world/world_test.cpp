/*
 * Tests the 3D world from transform arithmetic through camera projection to captured pixels. The
 * fixture gives the stage and a display the same window size and fills the background with a
 * paper-coloured box. The drawing tests build a scene, run frames so that it settles, and call
 * Shoot, which refreshes the display's draw list and captures it. At then reads single pixels of
 * that last picture, while checks on draw calls and worlds read the list itself.
 */
#include <cmath>
#include <fstream>

#include "engine/canvas/box.h"
#include "engine/canvas/canvas.h"
#include "engine/host/display.h"
#include "engine/host/offscreen.h"
#include "engine/world/camera.h"
#include "engine/world/light.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/meshes.h"
#include "support/engine/engine_test.h"
#include "support/world/ball_maze.h"

namespace zen {
namespace {

// The stage, the display and the flip in At all use this size. If they differed, a pixel from
// WorldToScreen would be looked up in the wrong place.
constexpr PixelSize kWindow{270, 480};
constexpr Color kPaper = Color::Hex(0xF6F2EA), kRed{0.8f, 0.1f, 0.1f}, kBlue{0.1f, 0.2f, 0.8f};

bool Near(Vec3 a, Vec3 b, float within = 1e-4f) { return glm::distance(a, b) < within; }

class WorldTest : public EngineTest {
 protected:
  WorldTest() {
    Slot<Stage>().SetWindowSize(kWindow);
    Node& background = Scene().AddChild("background");
    background.Stretch();
    background.Add<Box>(kPaper);
  }

  static Node& Solid(Node& parent, Vec3 position, Vec3 euler = Vec3{0}) {
    Node& node = parent.AddChild("solid");
    node.Add<Transform>(position, euler);
    return node;
  }

  Camera& LookFrom(Vec3 position, Vec3 euler = Vec3{0}) { return Solid(Scene(), position, euler).Add<Camera>(40); }

  /// The picture that `shot` would take, with y upward.
  const Bitmap& Shoot() {
    // The list has to be current before the capture. The Offscreen is made at the first shot and
    // serves the later ones of the same test.
    display_.Refresh();
    if (!offscreen_) offscreen_.emplace(display_.List());
    shot_ = offscreen_->Capture();
    return shot_;
  }
  // Screen y counts from the bottom and bitmap rows from the top, so y = 5 reads row 480 - 1 - 5 =
  // 474.
  Pixel At(Vec2 pixel) const { return shot_.At(static_cast<int>(pixel.x), kWindow.y - 1 - static_cast<int>(pixel.y)); }
  static int Brightness(Pixel pixel) { return pixel.r + pixel.g + pixel.b; }
  static bool IsReddish(Pixel pixel) { return pixel.r > 2 * pixel.b && pixel.r > 2 * pixel.g; }
  static bool IsBluish(Pixel pixel) { return pixel.b > 2 * pixel.r; }

  Display display_{kWindow};
  std::optional<Offscreen> offscreen_;
  // Holds a single pixel until Shoot has run, so At has to come after it.
  Bitmap shot_{{1, 1}};
};

TEST_F(WorldTest, EulerAnglesTurnZThenXThenYAndSurviveTheRoundTrip) {
  // The up vector turned by θ about +z is (-sin θ, cos θ).
  EXPECT_TRUE(Near(Transform::TurnOf({0, 0, 30}) * Vec3{0, 1, 0}, {-0.5f, std::sqrt(3.0f) / 2, 0}));
  // The turn about x applies after the one about z, so +z ends up tipped toward -y.
  EXPECT_TRUE(Near(Transform::TurnOf({90, 0, 90}) * Vec3{1, 0, 0}, {0, 0, 1}));
  EXPECT_TRUE(Near(Transform::TurnOf({0, 90, 0}) * Vec3{0, 0, 1}, {1, 0, 0}));
  // Different angles can give the same turn, so the same numbers come back only while x stays
  // between -90 and 90. At either end y and z turn about one axis and can't be told apart, which
  // is why 89 is the steepest case.
  for (const Vec3 euler : {Vec3{10, 20, 30}, Vec3{-45, 170, -120}, Vec3{89, 0, 5}, Vec3{0, -90, 0}}) {
    EXPECT_TRUE(Near(Transform::EulerOf(Transform::TurnOf(euler)), euler, 1e-2f))
        << euler.x << " " << euler.y << " " << euler.z;
  }

  Node& node = Scene().AddChild("node");
  auto& transform = node.Add<Transform>(Vec3{0}, Vec3{90, 0, 0});
  // The axis is the node's own: the new turn applies before the old one, and 30 about z inside 90
  // about x is just the Euler triple (90, 0, 30).
  transform.Turn({0, 0, 1}, 30);
  EXPECT_EQ(transform.Euler(), Vec3(90, 0, 30));
  transform.Turn({1, 0, 0}, -90);
  // Its own y now points where its own -z pointed.
  EXPECT_TRUE(
      Near(Transform::TurnOf(transform.Euler()) * Vec3{0, 1, 0}, Transform::TurnOf({90, 0, 30}) * Vec3{0, 0, -1}));
}

TEST_F(WorldTest, TransformsNestThroughPlainNodesAndCanKeepTheirWorldPlaceOnAMove) {
  Node& outer = Solid(Scene(), {10, 0, 0}, {0, 0, 90});
  outer.Require<Transform>().SetScale(Vec3{2});
  Node& plain = outer.AddChild("plain");
  Node& inner = Solid(plain, {1, 0, 0});
  // The outer node doubles (1, 0, 0) to (2, 0, 0), turns it to (0, 2, 0) and moves it by 10 along
  // x. The plain node between them has no Transform and changes nothing.
  EXPECT_TRUE(Near(inner.Require<Transform>().WorldPosition(), {10, 2, 0}));

  Node& other = Solid(Scene(), {0, 0, 5});
  // Keeping the world place rewrites the local values. The new parent has no turn or scale, so the
  // inner node takes over the 90 degrees and the factor 2 itself.
  inner.Require<Transform>().SetParent(other, KeepPlace::World);
  EXPECT_EQ(inner.Parent(), &other);
  EXPECT_TRUE(Near(inner.Require<Transform>().WorldPosition(), {10, 2, 0}));
  EXPECT_TRUE(Near(inner.Require<Transform>().Scale(), Vec3{2}));
  EXPECT_TRUE(Near(inner.Require<Transform>().Euler(), {0, 0, 90}, 1e-3f));

  // Without KeepPlace the local values stay and the world place changes: (10, 2, -5) doubles to
  // (20, 4, -10), turns to (-4, 20, -10) and moves to (6, 20, -10).
  inner.Require<Transform>().SetParent(outer);
  EXPECT_TRUE(Near(inner.Require<Transform>().Position(), {10, 2, -5}, 1e-3f));
  EXPECT_TRUE(Near(inner.Require<Transform>().WorldPosition(), {6, 20, -10}, 1e-3f));
}

TEST_F(WorldTest, ACameraMapsTheWorldToThePixelsAndBack) {
  Camera& camera = LookFrom({0, 0, -10});
  const Vec2 middle = Vec2(kWindow) / 2.0f;
  EXPECT_TRUE(Near(Vec3(*camera.WorldToScreen({0, 0, 5}), 0), Vec3(middle, 0), 1e-3f));
  const Vec2 rightAndUp = *camera.WorldToScreen({1, 1, 0});
  EXPECT_GT(rightAndUp.x, middle.x);
  EXPECT_GT(rightAndUp.y, middle.y);
  // A point behind the camera has no pixel, so the result is empty.
  EXPECT_FALSE(camera.WorldToScreen({0, 0, -20}));

  camera.GetNode().Require<Transform>().SetEuler({20, -30, 10});
  for (const Vec3 point : {Vec3{0, 0, 0}, Vec3{-3, 2, 4}, Vec3{1, -1, -5}}) {
    const Vec2 pixel = *camera.WorldToScreen(point);
    // ScreenToWorld takes the depth along the camera's forward axis, not the distance along the
    // ray; the two differ away from the middle of the picture.
    const float depth = glm::dot(point - Vec3{0, 0, -10}, camera.GetNode().Require<Transform>().Forward());
    EXPECT_TRUE(Near(camera.ScreenToWorld(pixel, depth), point, 1e-3f));
    const Ray ray = camera.ScreenRay(pixel);
    EXPECT_TRUE(Near(glm::normalize(point - ray.origin), ray.direction, 1e-4f));
  }
}

TEST_F(WorldTest, TheCaptureHasDepthLightAndTheCanvasOnTop) {
  LookFrom({0, 0, -10});
  Solid(Scene(), Vec3{0}, {30, 0, 0}).Add<DirectionalLight>();
  // Nearer, but added before the plate: depth, not order, decides.
  Solid(Scene(), {0, 0, 0}, {0, 0, 45}).Add<MeshRenderer>(BoxMesh({1, 1, 1}), Material{kRed});
  Solid(Scene(), {0, 0, 3}).Add<MeshRenderer>(PlateMesh({4, 4}), Material{kBlue});
  Solid(Scene(), {0, -2.5f, 0}).Add<MeshRenderer>(SphereMesh(0.8f, 16), Material{kWhite, 0.5f});
  Node& canvas = Scene().AddChild("canvas");
  canvas.Add<Canvas>();
  Node& chip = canvas.AddChild("chip");
  chip.Pin({0.5f, 1}, {200, 200});
  chip.Add<Box>(kBlack);
  RunFrames();

  Shoot();
  const Camera& camera = *Camera::Main();
  const Vec2 middle = Vec2(kWindow) / 2.0f;
  EXPECT_TRUE(IsReddish(At(middle)));
  // At y = 3 the point is above the turned box, whose corner reaches about 1.41, and still on the
  // plate, which reaches 4.
  EXPECT_TRUE(IsBluish(At(*camera.WorldToScreen({0, 3, 3}))));
  EXPECT_EQ(At({5, 5}), Pixel::From(kPaper));
  EXPECT_EQ(At({middle.x, kWindow.y - 5}), Pixel::From(kBlack));
  // The light comes from above: the ball's top is brighter than its bottom.
  const Vec2 top = *camera.WorldToScreen({0, -2.5f + 0.6f, -0.5f}), bottom = *camera.WorldToScreen({0, -3.1f, -0.5f});
  // Both points lie about 0.78 from the ball's centre, just inside its radius of 0.8, so both
  // project onto the ball.
  EXPECT_GT(Brightness(At(top)), Brightness(At(bottom)) + 60);
  EXPECT_EQ(display_.List().DrawCalls(), 4);
}

TEST_F(WorldTest, ManyBallsAndPegsTakeAFewDrawCallsAndAStillWorldIsNotRedrawn) {
  const BallMaze maze = BuildBallMaze(Scene());
  RunFrames(60);
  Shoot();
  EXPECT_LE(display_.List().DrawCalls(), 10);
  const WorldPass& pass = display_.List().Worlds().front();
  // One draw carries 150 instances; a draw for each of them would break the limit of 10 at once.
  EXPECT_TRUE(std::ranges::any_of(pass.draws, [](const SolidDraw& draw) { return draw.instances.size() == 150; }));
  std::ofstream(testing::TempDir() + "ball_maze.png", std::ios::binary) << shot_.EncodePng();

  // Moving balls would change the picture in every frame and hide what the pegs do.
  maze.physics.SetEnabled(false);
  RunFrames();
  // Taking the change also clears it, so the next check sees only what the following frames
  // report.
  Slot<Stage>().TakePictureChange();
  RunFrames(3);
  EXPECT_FALSE(Slot<Stage>().TakePictureChange());
  // Setting the position that the peg already has must not count as a change.
  maze.pegs.front()->Require<Transform>().SetPosition(maze.pegs.front()->Require<Transform>().Position());
  RunFrames();
  EXPECT_FALSE(Slot<Stage>().TakePictureChange());
  maze.pegs.front()->Require<Transform>().SetPosition({0, 0, -1});
  RunFrames();
  EXPECT_TRUE(Slot<Stage>().TakePictureChange());
}

TEST_F(WorldTest, AWorldWhoseCameraOrRootIsDestroyedMidFrameDrawsWhatRemains) {
  const BallMaze maze = BuildBallMaze(Scene(), 1, 20);
  RunFrames(5);
  Shoot();
  ASSERT_EQ(display_.List().Worlds().size(), 1u);

  maze.camera.GetNode().Destroy();
  Shoot();
  EXPECT_EQ(display_.List().Worlds().size(), 1u) << "destruction waits for the end of the frame";
  RunFrames();
  EXPECT_EQ(Camera::Main(), nullptr);
  Shoot();
  EXPECT_TRUE(display_.List().Worlds().empty());
  EXPECT_EQ(At({5, 5}), Pixel::From(kPaper));

  // This camera hangs on the scene and not on the maze's root, so it outlives the root: the world
  // stays in the list, with nothing to draw.
  LookFrom({0, 0, -30});
  RunFrames();
  maze.root.Destroy();
  RunFrames(3);
  Shoot();
  EXPECT_TRUE(display_.List().Worlds().front().draws.empty());
}

}  // namespace
}  // namespace zen

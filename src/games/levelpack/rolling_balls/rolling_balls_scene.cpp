#include "games/levelpack/rolling_balls/rolling_balls_scene.h"

#include <cmath>

#include "engine/animation/curve.h"
#include "engine/audio/sound_clip.h"
#include "engine/canvas/box.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/core/clock.h"
#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/stage.h"
#include "engine/world/light.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/meshes.h"
#include "engine/world/transform.h"
#include "games/levelpack/kit/kit_popups.h"
#include "games/levelpack/kit/popup_manager.h"
#include "games/levelpack/kit/save_manager.h"
#include "games/levelpack/kit/sound_manager.h"
#include "games/levelpack/kit/ui_component.h"
#include "games/levelpack/packs/scene_parts.h"
#include "games/levelpack/rolling_balls/game_manager.h"
#include "games/levelpack/rolling_balls/game_popups.h"
#include "games/levelpack/rolling_balls/look.h"
#include "games/levelpack/rolling_balls/mobile_ads_manager.h"
#include "shell/base_application.h"
#include "ui/sound/sound_manager.h"
#include "ui/style/style.h"

namespace zen::rolling_balls {
namespace {

using namespace levelpack;

constexpr char kName[] = "rolling_balls";
constexpr float kFieldOfView = 40;
/// How far the view looks down on the maze, so that its walls show their depth.
constexpr float kPitch = 6;
/// The farthest a maze reaches from its middle, before its scale, until one is built: a circle with its board.
constexpr float kMazeReach = 6.75f;

const KitPolicy& Policy() { return KitPolicy::RollingBalls(); }

/// The scene's root. The game manager answers the back key, so there is no screen manager to answer it too.
class RollingBallsApplication : public BaseApplication {};

/// Keeps the active maze in sight, whole, between the bars of the controls, whatever the window's shape; when the next
/// maze is of another size, the view glides to it.
class MazeCamera : public Component {
 protected:
  void OnLateUpdate() override {
    const Vec2 window = Slot<Stage>().WindowSize();
    if (window.x <= 0 || window.y <= 0) return;
    const float aspect = window.x / window.y;
    const GameManager* manager = GameManager::Exists() ? GameManager::Instance() : nullptr;
    const float reach =
        manager && manager->ActiveReach() > 0 ? manager->ActiveReach() : kMazeReach * ContainerScale(aspect);
    const float halfTan = std::tan(kFieldOfView / 2 * kRadians);
    // The circle that the maze sweeps as it turns fills the width but for a small margin, and keeps clear of the bars
    // above and below: no corner leaves the screen mid-turn.
    const float wanted = std::max(reach / (0.94f * halfTan * aspect), reach / (0.62f * halfTan));
    if (window != window_ || distance_ == 0) {
      distance_ = wanted;
    } else if (std::abs(wanted - distance_) > 1e-3f) {
      distance_ += (wanted - distance_) * std::min(1.0f, 6 * static_cast<float>(Slot<Clock>().FrameTime().count()));
    } else if (placed_) {
      return;
    }
    window_ = window;
    placed_ = true;
    // The maze's middle stands a little below the window's, in the room between the bars.
    const float down = (kPitch * kRadians) + std::atan(0.08f * halfTan);
    auto& transform = GetNode().Require<Transform>();
    transform.SetPosition({0, distance_ * std::sin(down), -distance_ * std::cos(down)});
    transform.SetEuler({kPitch, 0, 0});
  }

 private:
  static constexpr float kRadians = 3.14159265f / 180;
  Vec2 window_{0};
  float distance_ = 0;
  bool placed_ = false;
};

std::vector<SoundInfo> Sounds() {
  return {{.id = "ball-out", .audioClip = SoundClip::Load("rolling_balls/ball-out"), .clipVolume = 0.7f},
          {.id = "level-complete", .audioClip = SoundClip::Load("rolling_balls/level-complete")},
          {.id = "music",
           .audioClip = SoundClip::Load("rolling_balls/music"),
           .type = SoundType::Music,
           .playAndLoopOnStart = true,
           .clipVolume = 0.5f}};
}

template <class T>
T& AddPopup(Node& popups, PopupManager& manager, const std::string& id) {
  auto& popup = levelpack::AddPopup<T>(Policy(), popups, manager, id);
  popup.animDuration = 0.22f;
  // A popup that keeps only a flag is not put away by its manager: it starts out of sight.
  popup.GetNode().SetActive(false);
  return popup;
}

Template Ball() {
  const SharedMesh mesh = SphereMesh(0.5f, 10);
  return [mesh](Node& ball) {
    ball.Add<Transform>(Vec3{0}, Vec3{0}, Vec3{kBallDiameter});
    ball.Add<Body>(Motion::Dynamic).AddSphere(0.5f).SetBounciness(0.2f);
    ball.Add<MeshRenderer>(mesh, kBallMaterials[0]);
    ball.Add<Sphere>();
  };
}

/// A round tray that the balls of the last maze drop into. It hangs this far below the end piece's place, itself the
/// mazes' spacing below the last one: a window as tall as the tallest phones' shows that much under a maze framed
/// across its width, and the tray's rim would peek in at the bottom edge.
constexpr float kTrayDrop = 5;

Template EndPiece() {
  std::vector<Vec2> outline;
  constexpr int kSides = 40;
  for (int side = 0; side < kSides; ++side) {
    const float angle = -2 * 3.14159265f * static_cast<float>(side) / kSides;
    outline.push_back({3.2f * std::cos(angle), 3.2f * std::sin(angle)});
  }
  const SharedMesh mesh = ExtrudedMesh(outline, 0.4f);
  return [mesh](Node& end) {
    Node& tray = end.AddChild("tray");
    tray.Add<Transform>(Vec3{0, -0.4f - kTrayDrop, 0}, Vec3{90, 0, 0});
    tray.Add<MeshRenderer>(mesh, kEndPieceMaterial);
  };
}

Template ScoreText() {
  return [](Node& node) {
    node.Pin(Anchor::kCenter, {style::Dp(80), style::Dp(32)});
    Label& label = style::Text(node, "+1", style::Type::Strong, style::Tone::Accent);
    label.GetNode().Stretch();
  };
}

struct Hud {
  Ref<Label> level, score, ballsLeft;
  Ref<Node> notches, floating;
};

Label& Chip(Node& row, std::string name) {
  Node& chip = style::Row(row, {.padding = Insets::Sides(style::kGap, style::Dp(8)), .justify = Justify::Center});
  style::Raise(chip, style::Tone::Card, style::Dp(16));
  Label& text = style::Text(chip, "", style::Type::Strong);
  text.GetNode().SetName(std::move(name));
  return text;
}

Hud BuildHud(Node& ui) {
  Hud hud;
  Node& floating = ui.AddChild("floating texts");
  floating.Stretch();
  hud.floating = floating;

  Node& area = ui.AddChild("hud");
  area.Stretch();
  // Within the notch and the system bars, and fitted again when the game's own ad manager starts.
  area.Add<AdjustRectForSafeArea>(Policy()).adsStarting = []() -> Signal<>* {
    MobileAdsManager* ads = MobileAdsManager::Exists() ? MobileAdsManager::Instance() : nullptr;
    return ads && !ads->IsInitialized() ? &ads->OnInitialized : nullptr;
  };
  area.Add<RowLayout>(LinearStyle{.justify = Justify::Center, .across = Across::Stretch});
  Node& page = style::Column(area, {.spacing = style::kGap, .padding = Insets::All(style::kMargin)});
  style::Sized(page, {.width = style::kPageWidth, .minWidth = 0, .minHeight = 0});

  const style::Bar bar = style::TopBar(page, "LEVEL 1");
  bar.title.GetNode().SetName("level");
  hud.level = bar.title;
  style::IconButton(bar.leading, "home", "home", [] {
    if (GameManager::Exists()) GameManager::Instance()->OnClickBackToLobby();
  });
  style::IconButton(bar.trailing, "settings", "settings", [] {
    if (PopupManager::Exists()) PopupManager::Instance()->Show("settings");
  });

  Node& notches = style::Row(page, {.spacing = style::Dp(6), .justify = Justify::Center});
  notches.SetName("notches");
  style::Sized(notches, {.height = style::Dp(10)});
  hud.notches = notches;

  Node& chips = style::Row(page, {.spacing = style::kSmallGap, .justify = Justify::Center});
  hud.score = Chip(chips, "score");
  hud.ballsLeft = Chip(chips, "balls left");

  // Where the maze stands, for whoever looks for it: the turning itself follows the pointer anywhere.
  Node& maze = style::Spacer(page);
  maze.SetName("maze");
  maze.Add<Blocker>();
  Node& actions = style::Row(page, {.justify = Justify::Center});
  style::ToolButton(actions, "restart", "refresh", "Restart", [] {
    if (GameManager::Exists()) GameManager::Instance()->OnClickRestartLevel();
  });
  return hud;
}

void BuildScene(Node& scene) {
  scene.AddChild("application").Add<RollingBallsApplication>();
  Node& managers = scene.AddChild("managers");
  managers.Add<SaveManager>(Policy());
  managers.Add<SoundManager>(Policy(), Sounds());
  auto& popups = managers.Add<PopupManager>();
  scene.AddChild("MobileAdsManager").Add<MobileAdsManager>();

  Node& sky = scene.AddChild("background");
  sky.Stretch();
  sky.Add<Box>(kSkyColors[0]);
  auto& background = sky.Add<ColorBackground>();
  background.colors.assign(kSkyColors.begin(), kSkyColors.end());
  background.startDelay = 2;
  background.phaseDuration = 5;
  background.stayDuration = 6;
  background.animationCurve = Curve{{0, 0}, {.time = 1, .value = 1, .inSlope = 0}};

  Node& world = scene.AddChild("world");
  world.Add<Transform>();
  world.Add<PhysicsWorld>();
  Node& eye = scene.AddChild("camera");
  eye.Add<Transform>(Vec3{0, 4, -26}, Vec3{kPitch, 0, 0});
  auto& camera = eye.Add<Camera>(kFieldOfView);
  eye.Add<MazeCamera>();
  Node& sun = scene.AddChild("sun");
  sun.Add<Transform>(Vec3{0}, Vec3{38, -28, 0});
  sun.Add<DirectionalLight>(Color::Hex(0xD2CDC6), Color::Hex(0xAAADB5));

  Node& ui = scene.AddChild("ui");
  ui.Add<Canvas>();
  ui.Add<style::Skin>(kPalette);
  // The app's sound service, whose switch the kit's sounds follow.
  ui.Add<Vantor::Sound::SoundManager>();
  const Hud hud = BuildHud(ui);

  Node& popupNodes = ui.AddChild("popups");
  AddPopup<LevelCompletePopup>(popupNodes, popups, "level_complete").canAndroidBackClosePopup = false;
  auto& settings = AddPopup<SettingsPopup>(popupNodes, popups, "settings");
  settings.blockGameInput = [](bool blocked) {
    if (GameManager::Exists()) GameManager::Instance()->SetBlockInput(blocked);
  };
  AddPopup<TumblewellDebugInfoScreen>(popupNodes, popups, PopupIds::kDebug);

  GameParts parts{.world = world,
                  .camera = camera,
                  .ballTemplate = Ball(),
                  .ballDiameter = kBallDiameter,
                  .ballMaterials = {kBallMaterials.begin(), kBallMaterials.end()},
                  .wallMaterial = kWallMaterial,
                  .boardMaterial = kBoardMaterial,
                  .cylinderTemplate = EndPiece(),
                  .levelNumberText = hud.level,
                  .scoreText = hud.score,
                  .ballsLeftText = hud.ballsLeft,
                  .ballScoreTextTemplate = ScoreText(),
                  .ballScoreTextContainer = hud.floating,
                  .levelNotchTemplate = BuildLevelNotch,
                  .levelNotchContainer = hud.notches};
  scene.AddChild("game").Add<GameManager>(ReadShippedLevels(), std::move(parts)).sizes = kMazeSizes;
}

}  // namespace

SubgameDeclaration Declaration() {
  return WithTile(kPalette,
                  {.Title = "Mazes", .Name = kName, .SceneName = "RollingBallsScene", .BuildScene = BuildScene});
}

}  // namespace zen::rolling_balls

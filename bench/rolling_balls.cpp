#include <algorithm>
#include <cmath>
#include <fstream>

#include "driver/driver.h"
#include "engine/scene/stage.h"
#include "engine/world/world_pass_builder.h"
#include "games/levelpack/rolling_balls/game_manager.h"
#include "measurements.h"
#include "report.h"
#include "support/app/game_table.h"
#include "support/engine/temporary_folder.h"

namespace zen::bench {
namespace {

constexpr PixelSize kWindow{540, 1080};
constexpr int kFrames = 600;
/// The frames are measured on a level of three mazes, so that balls stay in play through every frame: the next maze
/// takes its 150 as the first is emptied.
constexpr int kLevelOfThreeMazes = 6;

/// A game saved on its first level with the most balls, as after ninety levels.
constexpr char kFullSave[] =
    R"({"game": {"activeLevelIndex": 0, "activeLevelObjIndex": 0, "numSpheresTotal": 150, "numSpheresOut": 0,)"
    R"( "score": 0, "numLevelsLeftTillBallIncrease": 10, "gameLength": 0}})";

}  // namespace

void MeasureRollingBalls() {
  const TemporaryFolder data;
  std::ofstream(data.Path() / "save.json") << kFullSave;
  Driver app({.dataFolder = data.Path(), .size = kWindow, .seed = 1}, Quietly);
  const auto games = PlayableGames();
  const auto game = std::ranges::find(games, "rolling_balls", &PlayableGame::name);
  ReachLobby(app);
  app.Wait(1s);
  app.TakeStats();
  TapTile(app, "rolling_balls");
  app.Wait(250ms);
  const double open = app.TakeStats().totalMs;

  EnterGame(app, *game);
  rolling_balls::GameManager::Instance()->SelectAndStartLevel(kLevelOfThreeMazes, 1, 150);
  app.Wait(1s);
  // The finger circles the maze's middle, a turn every four seconds, while the 150 balls roll.
  const NodeView* maze = app.Look().Named("maze");
  const Vec2 middle = maze ? maze->Center() : Vec2{270, 540};
  const auto at = [&](int frame) {
    const float angle = 6.2831853f * static_cast<float>(frame) / 240;
    return middle + 150.0f * Vec2{std::cos(angle), std::sin(angle)};
  };
  app.TakeStats();
  app.Down(at(0));
  std::size_t worldDraws = 0;
  for (int frame = 1; frame <= kFrames; ++frame) {
    app.Move(at(frame));
    worldDraws = std::max(worldDraws, BuildWorldPass(Slot<Stage>().Root()).draws.size());
  }
  app.Up();
  const FrameStats play = app.TakeStats();
  const auto* manager = rolling_balls::GameManager::Instance();
  const int stillIn = manager->NumBallsTotal() - manager->NumBallsOut();
  Report("opening rolling balls with 150 balls", fmt::format("{:.1f} ms, the first level's meshes included", open),
         "30 ms", open <= 30);
  Report("frames of rolling balls with 150 balls",
         fmt::format("99 % within {:.2f} ms; longest {:.1f} ms; {} balls still in maze {} after {} frames",
                     play.frameMsP99, play.frameMsMax, stillIn, manager->ActiveLevelObjIndex() + 1, kFrames),
         "4 ms", play.frameMsP99 <= 4);
  Report("draw calls of rolling balls with 150 balls",
         fmt::format("{} at the most, the 3-D view's included", play.drawCallsMax), "20", play.drawCallsMax <= 20);
  Report("draw calls of rolling balls' 3-D view", fmt::format("{} at the most", worldDraws), "10", worldDraws <= 10);
}

}  // namespace zen::bench

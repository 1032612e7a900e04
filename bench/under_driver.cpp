#include <algorithm>

#include <malloc.h>

#include "driver/driver.h"
#include "games/levelpack/dot_connect/game_manager.h"
#include "measurements.h"
#include "platform/analytics/analytics.h"
#include "platform/core/sdk.h"
#include "report.h"
#include "support/app/game_table.h"
#include "support/engine/temporary_folder.h"

namespace zen::bench {
namespace {

constexpr PixelSize kWindow{540, 1080};
constexpr int kMoves = 300;
/// The warm-up fills the lists that keep only the latest of something, such as the stand-ins' records of what reached
/// the outside, so that what the trips measure is growth.
constexpr int kWarmUpTrips = 80, kTrips = 200;
/// The most a 2-D game may take of the main thread in 99 frames of 100, and the most of any frame.
constexpr double kFrameReachMs = 1, kLongestFrameReachMs = 16;

/// The processor time from the tap until the first screen has opened.
double Open(Driver& app, const PlayableGame& game) {
  ReachLobby(app);
  app.Wait(1s);
  app.TakeStats();
  TapTile(app, game.name);
  app.Wait(250ms);
  return app.TakeStats().totalMs;
}

void ReportFrames(std::string_view what, const FrameStats& play) {
  Report(what, fmt::format("99 % within {:.2f} ms; longest {:.1f} ms", play.frameMsP99, play.frameMsMax),
         fmt::format("{} ms; {} ms", kFrameReachMs, kLongestFrameReachMs),
         play.frameMsP99 <= kFrameReachMs && play.frameMsMax <= kLongestFrameReachMs);
}

struct Footprint {
  std::size_t nodes, tasks;
  double heapKilobytes;
};

/// Once every wait that a game left behind has ended.
Footprint Settled(Driver& app) {
  app.Wait(60s);
  app.TakeEvents();
  app.TakeCalls();
  const FrameStats stats = app.TakeStats();
  const auto heap = mallinfo2();
  return {stats.nodes, stats.tasks, static_cast<double>(heap.uordblks + heap.hblkhd) / 1024};
}

Footprint AfterTrips(Driver& app, std::span<const PlayableGame> games, int trips) {
  for (int trip = 0; trip < trips; ++trip) {
    EnterGame(app, games[trip % games.size()]);
    ReachLobby(app);
  }
  return Settled(app);
}

void ReportGrowth(std::string_view what, const Footprint& before, const Footprint& after) {
  const double growth = after.heapKilobytes - before.heapKilobytes;
  Report(what,
         fmt::format("nodes {} to {}; tasks {} to {}; heap {:+.0f} KB", before.nodes, after.nodes, before.tasks,
                     after.tasks, growth),
         "flat (heap within 1 %)",
         after.nodes == before.nodes && after.tasks == before.tasks && growth <= before.heapKilobytes / 100);
}

}  // namespace

void MeasureLargestDotBoard(Driver& app) {
  const auto games = PlayableGames();
  const auto& game = *std::ranges::find(games, "dot_connect", &PlayableGame::name);
  EnterGame(app, game);
  auto& manager = *dot_connect::GameManager::Instance();
  auto& pack = manager.BundleInfos().back().packInfos.back();
  auto& level = pack.LevelDatas().back();
  manager.StartLevel(pack, level, "bench");
  app.Wait(2s);
  const std::string size = fmt::format("{}x{}", level.GridRows(), level.GridCols());
  app.TakeStats();
  for (int move = 0; move < kMoves && !game.board().empty(); ++move) {
    game.move(app);
    app.Wait(kMoveTime);
  }
  ReportFrames(fmt::format("frames in dot_connect, {} board", size), app.TakeStats());
}

void MeasureLargestDotBoard() {
  const TemporaryFolder data;
  Driver app({.dataFolder = data.Path(), .size = kWindow, .seed = 1}, Quietly);
  MeasureLargestDotBoard(app);
}

void MeasurePlay(std::string_view only) {
  const TemporaryFolder data;
  Driver app({.dataFolder = data.Path(), .size = kWindow, .seed = 1}, Quietly);
  int drawCalls = 0;
  for (const auto& game : PlayableGames()) {
    if (!only.empty() && game.name != only) continue;
    const double first = Open(app, game);
    EnterGame(app, game);
    app.TakeStats();
    for (int move = 0; move < kMoves; ++move) {
      if (game.board().empty()) EnterGame(app, game);
      game.move(app);
      app.Wait(kMoveTime);
    }
    const FrameStats play = app.TakeStats();
    drawCalls = std::max(drawCalls, play.drawCallsMax);
    const double again = Open(app, game);

    Report(fmt::format("opening {}", game.name), fmt::format("{:.1f} ms at first; {:.1f} ms with a save", first, again),
           "30 ms", std::max(first, again) <= 30);
    // Rolling balls is held to its own reach, with the most balls.
    if (game.name != "rolling_balls") ReportFrames(fmt::format("frames in {}", game.name), play);
  }
  if (only.empty()) MeasureLargestDotBoard(app);
  Report("draw calls", fmt::format("{} at the most, in any frame of that play", drawCalls), "20", drawCalls <= 20);
}

void MeasureTrips() {
  const TemporaryFolder shipped, dropped;
  {
    // With no server to take them, analytics events pile up, and would hide whatever else does.
    Driver app({.dataFolder = shipped.Path(), .size = kWindow, .seed = 1}, Quietly);
    const Footprint before = AfterTrips(app, PlayableGames(), kWarmUpTrips);
    ReportGrowth("200 trips, events queued as shipped", before, AfterTrips(app, PlayableGames(), kTrips));
  }
  Driver app({.dataFolder = dropped.Path(), .size = kWindow, .seed = 1}, [] {
    Quietly();
    SDK::Analytics().SetTrackers({});
  });
  AfterTrips(app, PlayableGames(), kWarmUpTrips);
  for (const auto& game : PlayableGames()) {
    const Footprint before = Settled(app);
    ReportGrowth(fmt::format("200 trips to {}", game.name), before, AfterTrips(app, {&game, 1}, kTrips));
  }
}

}  // namespace zen::bench

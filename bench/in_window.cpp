#include <algorithm>
#include <cstdlib>
#include <thread>

#include "driver/driver.h"
#include "measurements.h"
#include "platform/analytics/analytics.h"
#include "platform/core/sdk.h"
#include "report.h"
#include "support/app/game_table.h"
#include "support/engine/temporary_folder.h"
#include "watched_program.h"

namespace zen::bench {
namespace {

constexpr int kStarts = 15;
constexpr int kQueuedEvents = 20'000;

WatchedProgram StartBare() { return {"bare-window", {}}; }

WatchedProgram StartGame(const TemporaryFolder& data) {
  return {"zentile", {"--size", "360x720", "--data", data.Path()}};
}

double Median(std::vector<Milliseconds> times) {
  std::ranges::sort(times);
  return times[times.size() / 2].count();
}

void QueueEvents(const TemporaryFolder& data) {
  const Driver app({.dataFolder = data.Path()}, Quietly);
  for (int event = 0; event < kQueuedEvents; ++event) SDK::Analytics().LogEvent("Hint_Click", {{"level", event}});
}

/// Leaves a game of each kind to continue, and tells where the tiles are.
std::vector<Vec2> PlayEachGame(const TemporaryFolder& data) {
  Driver app({.dataFolder = data.Path()}, Quietly);
  std::vector<Vec2> tiles;
  for (const auto& game : PlayableGames()) {
    ReachLobby(app);
    app.Wait(1s);
    tiles.push_back(app.Look().Named(fmt::format("tile/{}", game.name))->Center());
    EnterGame(app, game);
  }
  return tiles;
}

void Operate(const std::string& command) {
  if (std::system(("xdotool search --name '^Zentile$' " + command).c_str()) != 0)
    throw std::runtime_error("xdotool failed");
  std::this_thread::sleep_for(1s);
}

}  // namespace

void MeasureStart() {
  const TemporaryFolder few, many;
  QueueEvents(many);
  // By turns, so that a busy moment of the machine falls on all three alike.
  std::vector<Milliseconds> bareTimes, fewTimes, manyTimes;
  for (int start = 0; start < kStarts; ++start) {
    bareTimes.push_back(StartBare().TimeToFirstFrame());
    fewTimes.push_back(StartGame(few).TimeToFirstFrame());
    manyTimes.push_back(StartGame(many).TimeToFirstFrame());
  }
  const double bare = Median(bareTimes), game = Median(fewTimes), more = Median(manyTimes) - game;
  Report("start to first frame", fmt::format("{:.0f} ms; bare {:.0f} ms: {:.2f} times", game, bare, game / bare),
         "1.5 times", game <= 1.5 * bare);
  Report("start with 20,000 unsent events", fmt::format("{:.0f} ms more", more), "100 ms more", more <= 100);
}

void MeasureIdling() {
  constexpr auto kWatched = 10s;
  const TemporaryFolder data;
  const auto game = StartGame(data);
  std::this_thread::sleep_for(3s);
  game.TakeFrames();
  const auto before = game.ProcessorTime();
  std::this_thread::sleep_for(kWatched);
  const double percent = (game.ProcessorTime() - before) / kWatched * 100;
  const int frames = game.TakeFrames();
  Report("idle in the lobby", fmt::format("{} frames in 10 s; {:.2f} % of a core", frames, percent), "no frames; 1 %",
         frames == 0 && percent <= 1);
}

void MeasurePeakMemory() {
  const double bare = StartBare().PeakMegabytes();
  const TemporaryFolder data;
  const auto tiles = PlayEachGame(data);
  const auto game = StartGame(data);
  std::this_thread::sleep_for(6s);
  for (const Vec2 tile : tiles) {
    game.TakeFrames();
    Operate(fmt::format("mousemove --window %1 {:.0f} {:.0f} click 1", tile.x, tile.y));
    if (game.TakeFrames() == 0) throw std::runtime_error("A click on a tile did nothing");
    // Where each game has its `home` button.
    Operate("mousemove --window %1 40 40 click 1");
  }
  const double peak = game.PeakMegabytes();
  Report("peak memory, every game opened",
         fmt::format("{:.0f} MB; bare {:.0f} MB: {:.0f} more", peak, bare, peak - bare), "40 MB more",
         peak - bare <= 40);
}

}  // namespace zen::bench

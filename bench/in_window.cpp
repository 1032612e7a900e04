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
constexpr auto kWatchedInGame = 5s;

WatchedProgram StartBare() { return {"bare-window", {}}; }

/// While it lasts, the programs started have a sound device as a player has one: SDL's silent device, which plays in
/// real time as a sound card would.
struct WithSoundDevice {
  WithSoundDevice() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  ~WithSoundDevice() { unsetenv("SDL_AUDIODRIVER"); }
  WithSoundDevice(const WithSoundDevice&) = delete;
  WithSoundDevice& operator=(const WithSoundDevice&) = delete;
};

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

/// Where a game's tile is, from the lobby as it comes back: the drags that turn its pages, and then the tile.
struct TileWay {
  std::vector<std::pair<Vec2, Vec2>> drags;
  Vec2 tile{0};
};

/// Leaves a game of each kind to continue, and tells the way to each tile.
std::vector<TileWay> PlayEachGame(const TemporaryFolder& data) {
  constexpr int kMostPages = 4;
  Driver app({.dataFolder = data.Path()}, Quietly);
  std::vector<TileWay> ways;
  for (const auto& game : PlayableGames()) {
    ReachLobby(app);
    app.Wait(1s);
    TileWay& way = ways.emplace_back();
    const std::string name = fmt::format("tile/{}", game.name);
    for (int page = 0;; ++page) {
      const ScreenView view = app.Look();
      const NodeView* tile = view.Named(name);
      if (tile && tile->tappable) {
        way.tile = tile->Center();
        break;
      }
      const NodeView* pages = view.Named("pages");
      if (!pages || page == kMostPages) throw std::runtime_error("The lobby shows no tile of " + name);
      // As a finger turns the page: from right to left.
      const float y = pages->Center().y;
      way.drags.emplace_back(Vec2{pages->rect[0] + pages->rect[2] * 0.85f, y},
                             Vec2{pages->rect[0] + pages->rect[2] * 0.15f, y});
      app.Drag(way.drags.back().first, way.drags.back().second);
      app.Wait(0.5s);
    }
    EnterGame(app, game);
  }
  return ways;
}

struct Idling {
  int frames;
  double percentOfACore;
};

/// The frames that the program draws and the processor time that it takes while it is left alone, once it has settled.
Idling Idle(const WatchedProgram& program, Milliseconds settling, Milliseconds watched) {
  std::this_thread::sleep_for(settling);
  program.TakeFrames();
  const auto before = program.ProcessorTime();
  std::this_thread::sleep_for(watched);
  const double percent = (program.ProcessorTime() - before) / watched * 100;
  return {program.TakeFrames(), percent};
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
         "1.2 times", game <= 1.2 * bare);
  Report("start with 20,000 unsent events", fmt::format("{:.0f} ms more", more), "100 ms more", more <= 100);
}

void MeasureIdling() {
  constexpr auto kWatched = 10s;
  const TemporaryFolder data;
  const WithSoundDevice sound;
  const auto game = StartGame(data);
  const auto [frames, percent] = Idle(game, 3s, kWatched);
  Report("idle in the lobby", fmt::format("{} frames in 10 s; {:.2f} % of a core", frames, percent), "no frames; 0.5 %",
         frames == 0 && percent <= 0.5);
}

void MeasurePeakMemory() {
  const double bare = StartBare().PeakMegabytes();
  const TemporaryFolder data;
  const auto ways = PlayEachGame(data);
  const WithSoundDevice sound;
  const auto game = StartGame(data);
  std::this_thread::sleep_for(6s);
  const auto games = PlayableGames();
  for (std::size_t index = 0; index < ways.size(); ++index) {
    for (const auto& [from, to] : ways[index].drags) {
      Operate(
          fmt::format("mousemove --window %1 {:.0f} {:.0f} mousedown 1 sleep 0.05 "
                      "mousemove --window %1 {:.0f} {:.0f} sleep 0.05 mousemove --window %1 {:.0f} {:.0f} "
                      "sleep 0.05 mouseup 1",
                      from.x, from.y, (from.x + to.x) / 2, to.y, to.x, to.y));
    }
    game.TakeFrames();
    const Vec2 tile = ways[index].tile;
    Operate(fmt::format("mousemove --window %1 {:.0f} {:.0f} click 1", tile.x, tile.y));
    if (game.TakeFrames() == 0) throw std::runtime_error("A click on a tile did nothing");
    // The saved game that the tile continues, once it has settled.
    const auto [frames, percent] = Idle(game, 2s, kWatchedInGame);
    // A game under way may show a running clock, or balls that roll.
    ReportVerdict(fmt::format("idle in {}, in a window", games[index].name),
                  fmt::format("{} frames in 5 s; {:.2f} % of a core", frames, percent), "no frames; 0.5 %",
                  frames > 0       ? "animates"
                  : percent <= 0.5 ? "ok"
                                   : "MISSED");
    // Where each game has its `home` button.
    Operate("mousemove --window %1 40 40 click 1");
  }
  const double peak = game.PeakMegabytes();
  Report("peak memory, every game opened",
         fmt::format("{:.0f} MB; bare {:.0f} MB: {:.0f} more", peak, bare, peak - bare), "30 MB more",
         peak - bare <= 30);
}

}  // namespace zen::bench

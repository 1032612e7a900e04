#include <algorithm>

#include <malloc.h>

#include "driver/driver.h"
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

/// The processor time from the tap until the first screen has opened.
double Open(Driver& app, const PlayableGame& game) {
  ReachLobby(app);
  app.Wait(1s);
  app.TakeStats();
  TapTile(app, game.name);
  app.Wait(250ms);
  return app.TakeStats().totalMs;
}

struct Footprint {
  std::size_t nodes, tasks;
  double heapKilobytes;
};

Footprint AfterTrips(Driver& app, int trips) {
  const auto games = PlayableGames();
  for (int trip = 0; trip < trips; ++trip) {
    EnterGame(app, games[trip % games.size()]);
    ReachLobby(app);
  }
  // Long enough for every wait that a game left behind to end.
  app.Wait(60s);
  app.TakeEvents();
  app.TakeCalls();
  const FrameStats stats = app.TakeStats();
  const auto heap = mallinfo2();
  return {stats.nodes, stats.tasks, static_cast<double>(heap.uordblks + heap.hblkhd) / 1024};
}

void ReportTrips(std::string_view what, const std::function<void()>& prepare) {
  const TemporaryFolder data;
  Driver app({.dataFolder = data.Path(), .size = kWindow, .seed = 1}, prepare);
  const Footprint before = AfterTrips(app, kWarmUpTrips);
  const Footprint after = AfterTrips(app, kTrips);
  const double growth = after.heapKilobytes - before.heapKilobytes;
  Report(what,
         fmt::format("nodes {} to {}; tasks {} to {}; heap {:+.0f} KB", before.nodes, after.nodes, before.tasks,
                     after.tasks, growth),
         "flat (heap within 1 %)",
         after.nodes == before.nodes && after.tasks == before.tasks && growth <= before.heapKilobytes / 100);
}

}  // namespace

void MeasurePlay() {
  const TemporaryFolder data;
  Driver app({.dataFolder = data.Path(), .size = kWindow, .seed = 1}, Quietly);
  int drawCalls = 0;
  for (const auto& game : PlayableGames()) {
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
           "50 ms", std::max(first, again) <= 50);
    Report(fmt::format("frames in {}", game.name),
           fmt::format("99 % within {:.2f} ms; longest {:.1f} ms", play.frameMsP99, play.frameMsMax), "2 ms; 16 ms",
           play.frameMsP99 <= 2 && play.frameMsMax <= 16);
  }
  Report("draw calls", fmt::format("{} at the most, in any frame of that play", drawCalls), "20", drawCalls <= 20);
}

void MeasureTrips() {
  // With no server to take them, analytics events pile up, and would hide whatever else does.
  ReportTrips("200 trips, events queued as shipped", Quietly);
  ReportTrips("200 trips, events not kept", [] {
    Quietly();
    SDK::Analytics().SetTrackers({});
  });
}

}  // namespace zen::bench

// Every screen that a player meets on the way into each game and in its play, held still: what it costs to draw, and
// what it costs while nothing on it moves.

#include <algorithm>
#include <array>
#include <set>

#include "driver/driver.h"
#include "measurements.h"
#include "report.h"
#include "support/app/game_table.h"
#include "support/engine/temporary_folder.h"

namespace zen::bench {
namespace {

constexpr PixelSize kWindow{540, 1080};
constexpr int kMoves = 300;
/// The buttons that open a game's menu over its play, and the lobby's.
constexpr std::array<std::string_view, 5> kMenus{"settings", "pause", "menu", "more_games", "help"};
/// With nothing to do, the window's host runs this many frames a second, to serve timers.
constexpr double kIdleFramesPerSecond = 20;
constexpr int kMostDrawCalls = 20;
constexpr double kIdlePercentReach = 0.5;

class Tour {
 public:
  explicit Tour(Driver& app) : app_(app) {}

  /// Measures the screen on top, unless it has been measured for this game.
  void Watch(std::string_view game) {
    const ScreenView view = app_.Look();
    const std::string top = view.screens.empty() ? std::string("its only screen") : view.screens.back();
    if (!seen_.insert(fmt::format("{}: {}", game, top)).second) return;
    const FrameStats opening = app_.TakeStats();
    // Long enough for entrances and celebrations to end, and for the host to take its idle pace.
    app_.Wait(4s);
    const FrameStats settling = app_.TakeStats();
    app_.Wait(5s);
    const FrameStats idle = app_.TakeStats();

    const int drawCalls = std::max({opening.drawCallsMax, settling.drawCallsMax, idle.drawCallsMax});
    const double percent = idle.totalMs / static_cast<double>(idle.frames) * kIdleFramesPerSecond / 10;
    const bool still = idle.framesChanged == 0;
    const bool reached = drawCalls <= kMostDrawCalls && (!still || percent <= kIdlePercentReach);
    ReportVerdict(fmt::format("{} {}", game, top),
                  fmt::format("{} draw calls; idle: {} frames drawn in 5 s, {:.2f} % of a core", drawCalls,
                              idle.framesChanged, percent),
                  fmt::format("{}; no frames, {} %", kMostDrawCalls, kIdlePercentReach),
                  reached ? (still ? "ok" : "animates") : "MISSED");
  }

  /// Opens each menu over the screen in turn, measures it, and closes it with the back key.
  void WatchMenus(std::string_view game) {
    for (const std::string_view menu : kMenus) {
      const ScreenView view = app_.Look();
      const NodeView* button = view.Named(menu);
      if (!button || !button->tappable) continue;
      const std::size_t depth = view.screens.size();
      app_.TapAt(button->Center());
      app_.Wait(0.5s);
      if (app_.Look().screens.size() <= depth) continue;
      Watch(game);
      app_.PressKey(Key::Back);
      app_.Wait(1s);
    }
  }

 private:
  Driver& app_;
  std::set<std::string> seen_;
};

}  // namespace

void MeasureScreens() {
  const TemporaryFolder data;
  Driver app({.dataFolder = data.Path(), .size = kWindow, .seed = 1}, Quietly);
  Tour tour(app);
  ReachLobby(app);
  tour.Watch("lobby");
  tour.WatchMenus("lobby");
  for (const auto& game : PlayableGames()) {
    const std::string_view name = game.name;
    ReachLobby(app);
    EnterGame(app, game, [&] { tour.Watch(name); });
    tour.WatchMenus(name);
    for (int move = 0; move < kMoves; ++move) {
      if (game.board().empty()) EnterGame(app, game, [&] { tour.Watch(name); });
      game.move(app);
      app.Wait(kMoveTime);
      tour.Watch(name);
    }
  }
}

}  // namespace zen::bench

/*
 * Ties each game's name, screen, way-in buttons, board reader and move together in one table, and
 * drives the app into any of those games by taps. EnterGame goes by ReachLobby and TapTile unless
 * the game is already open, then repeats StepIn until the play screen takes taps and the board has
 * text. The loops look at the screen afresh at each step, tap at most one button and wait, and end
 * in the DriverError that Lost builds. The daily challenges are altered copies of table rows and
 * keep their names, so a name alone does not tell a challenge from its game.
 */
#include "support/app/game_table.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/canvas/input_capture.h"
#include "engine/core/runtime.h"
#include "shell/shell.h"
#include "support/app/game_moves.h"

namespace zen {
namespace {

// Bounds both ReachLobby and EnterGame: 60 steps of 0.5 s each make about 30 s of waiting before
// they give up.
constexpr int kMostSteps = 60;
/// The first pack that stars open lies 10 to 20 levels on, of a few moves each.
constexpr int kPackSitting = 500;
constexpr Seconds kStepTime = 0.5s;
/// These dismiss the ads and the questions that may come over any screen.
constexpr std::array<std::string_view, 3> kWaysPast{"accept", "allow", "close"};

// The order of `names` decides, not the order of the nodes: with "next" before "play" and both
// tappable, "next" is tapped. A name that is missing or shown but not tappable is passed over. It
// stops after one tap, since the view may no longer hold after it.
bool TapFirstOf(Driver& driver, const ScreenView& view, std::span<const std::string_view> names) {
  for (const std::string_view name : names) {
    const auto button =
        std::ranges::find_if(view.nodes, [&](auto& node) { return node.tappable && node.name == name; });
    if (button == view.nodes.end()) continue;
    driver.TapAt(button->Center());
    return true;
  }
  return false;
}

/// A game of a single screen of its own, whose name is empty, shows no screens while it is played.
bool TakesTapsOn(const ScreenView& view, std::string_view screen) {
  const bool onTop = screen.empty() ? view.screens.empty() : !view.screens.empty() && view.screens.back() == screen;
  // A screen on top is not yet ready while something captures the input, nor when the banner is
  // the one node that can be tapped.
  return onTop && !InputCapture::Current() &&
         std::ranges::any_of(view.nodes, [](auto& node) { return node.tappable && node.name != "banner"; });
}

// Returns the error instead of throwing it, so callers write `throw Lost(...)`. It looks again, so
// that the message tells of the moment of giving up.
DriverError Lost(Driver& driver, std::string_view goal) {
  const ScreenView view = driver.Look();
  std::vector<std::string> buttons;
  for (const auto& node : view.nodes) {
    if (node.tappable) buttons.push_back(node.name);
  }
  return DriverError(fmt::format("Found no way to {} from {}, where these take taps: {}", goal,
                                 fmt::join(view.screens, " > "), fmt::join(buttons, ", ")));
}

}  // namespace

std::span<const PlayableGame> PlayableGames() {
  using namespace GameMoves;
  // Built on the first call and not changed afterwards, so pointers to its rows stay valid;
  // OpenGame hands them out. In each way in the order is the priority: "level/2" stands before
  // "level/1", so the first level is tapped only while the second cannot be.
  static const std::vector<PlayableGame> kGames{
      // One line to a game. A pack game's "yes" takes the offer of a pack that has just opened, and "replay" plays a
      // pack's last level again.
      {"sudoku", "SudokuMainScreen", {"difficulty/Easy", "resume", "continue", "new game"}, SudokuBoard, SudokuMove},
      {"2048", "MainScreen", {"play again"}, Twenty48Board, Twenty48Move},
      {"sliding", "GameScreen", {"size/3", "play", "play again", "tile/sliding"}, SlidingBoard, SlidingMove},
      {"sliding_picture",
       "GameScreen",
       {"size/3", "play", "play again", "tile/sliding_picture"},
       SlidingBoard,
       SlidingMove},
      {"hue", "GameScreen", {"size/1", "play again"}, HueBoard, HueMove},
      {"rolling_balls", "", {"next"}, RollingBallsBoard, RollingBallsMove},
      {"block_puzzle", "GameScreen", {"skip", "yes", "continue", "play", "retry"}, BlockPuzzleBoard, BlockPuzzleMove},
      {"block_escape",
       "GameScreen",
       {"next", "play", "pack/first_steps", "level/2", "level/1", "start", "yes", "replay"},
       BlockEscapeBoard,
       BlockEscapeMove,
       kPackSitting},
      {"hexagon_square",
       "GameScreen",
       {"next", "play", "pack/square_first", "level/2", "level/1", "start", "yes", "replay"},
       HexagonBlocksBoard,
       HexagonBlocksMove,
       kPackSitting},
      {"hexagon_triangle",
       "GameScreen",
       {"next", "play", "pack/triangle_first", "level/2", "level/1", "start", "yes", "replay"},
       HexagonBlocksBoard,
       HexagonBlocksMove,
       kPackSitting},
      {"hexagon_hexagon",
       "GameScreen",
       {"next", "play", "pack/hexagon_first", "level/2", "level/1", "start", "yes", "replay"},
       HexagonBlocksBoard,
       HexagonBlocksMove,
       kPackSitting},

      {"dot_connect",
       "GameScreen",
       // A locked level cannot be tapped: the way in takes the second level once it opens.
       {"start", "next", "play", "pack/garden_first", "level/2", "level/1", "yes", "replay"},
       DotConnectBoard,
       DotConnectMove,
       kPackSitting},
  };
  return kGames;
}

std::span<const PlayableGame> DailyChallenges() {
  static const std::vector<PlayableGame> kDailies = [] {
    // Copies a row, so that the table itself stays as it is. The name has to be in the table.
    const auto copyOf = [](std::string_view name) {
      return *std::ranges::find(PlayableGames(), name, &PlayableGame::name);
    };
    PlayableGame blocks = copyOf("block_puzzle");
    blocks.playScreen = "GameDailyScreen";
    // "home" comes last, so the game is left for its home screen only when no other button leads
    // on.
    blocks.wayIn = {"skip", "yes", "retry", "daily", "home"};
    blocks.move = GameMoves::BlockPuzzleFillingMove;
    // The screen, board and move stay those of the ordinary sudoku; only the way in differs.
    PlayableGame sudoku = copyOf("sudoku");
    sudoku.wayIn = {"daily", "resume", "home"};
    // WaysToPlay takes the front element for the block puzzle, so that one has to stay first.
    return std::vector{blocks, sudoku};
  }();
  return kDailies;
}

const PlayableGame* OpenGame() {
  // The runtime is asked about before the shell, so this can be called when no app is running.
  if (!Runtime::Exists()) return nullptr;
  const auto shell = Shell::Instance();
  if (!shell) return nullptr;
  const auto games = PlayableGames();
  // The result is a row of PlayableGames, even while a daily challenge is open, so compare it with
  // a challenge by name and not by address. A subgame that the table lacks gives null as well.
  const auto game = std::ranges::find_if(games, [&](auto& each) { return shell->CurrentSubgameName == each.name; });
  return game == games.end() ? nullptr : &*game;
}

void ReachLobby(Driver& driver) {
  // Asked for once, before the loop; the steps after it just clear popups and wait for the lobby
  // to come up.
  if (OpenGame()) Shell::Instance()->GoToLobby();
  for (int step = 0; step < kMostSteps; ++step) {
    const ScreenView view = driver.Look();
    if (TakesTapsOn(view, "LobbyScreen")) return;
    TapFirstOf(driver, view, kWaysPast);
    driver.Wait(kStepTime);
  }
  throw Lost(driver, "the lobby");
}

void TapTile(Driver& driver, std::string_view name) {
  const std::string tile = fmt::format("tile/{}", name);
  constexpr int kMostPages = 4;
  for (int page = 0; page < kMostPages; ++page) {
    const ScreenView view = driver.Look();
    const NodeView* found = view.Named(tile);
    const NodeView* pages = view.Named("pages");
    // Without a "pages" node there is nothing to turn, so the search ends at once.
    if ((found && found->tappable) || !pages) break;
    // A small tile may lie on a later page of the lobby's shelf: the next page comes from the right.
    const float y = pages->Center().y;
    // The finger goes from 85% to 15% of the width at mid-height: on a shelf that starts at 0 and
    // is 400 wide, from x = 340 to x = 60.
    driver.Drag({pages->rect[0] + pages->rect[2] * 0.85f, y}, {pages->rect[0] + pages->rect[2] * 0.15f, y});
    driver.Wait(kStepTime);
  }
  // Reached also when the tile did not turn up, after four drags or with no pages, so a missing
  // tile is left to the driver's Tap.
  driver.Tap(tile);
}

bool StepIn(Driver& driver, const PlayableGame& game) {
  const ScreenView view = driver.Look();
  // Both searches use the same view, and the second runs only if the first tapped nothing, so one
  // call makes one tap at most.
  return TapFirstOf(driver, view, game.wayIn) || TapFirstOf(driver, view, kWaysPast);
}

void EnterGame(Driver& driver, const PlayableGame& game, const std::function<void()>& onStep) {
  // A game and its daily challenge share a name, so going from one to the other skips the lobby
  // and relies on the way in.
  if (!OpenGame() || OpenGame()->name != game.name) {
    ReachLobby(driver);
    TapTile(driver, game.name);
  }
  for (int step = 0; step < kMostSteps; ++step) {
    driver.Wait(kStepTime);
    // Called before the look below, so that the view includes whatever the callback changed.
    if (onStep) onStep();
    const ScreenView view = driver.Look();
    if (TakesTapsOn(view, game.playScreen)) {
      // With the play screen up but its board still empty, nothing is tapped; the loop waits and
      // asks again.
      if (!game.board().empty()) return;
    } else {
      StepIn(driver, game);
    }
  }
  throw Lost(driver, fmt::format("a game of {}", game.name));
}

}  // namespace zen

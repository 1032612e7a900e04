#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "driver/driver.h"

namespace zen {

/// How to play one game by taps, for whatever goes through every game: the reliability tests and the benchmark.
struct PlayableGame {
  /// Of its tile, and of its folder of saves.
  std::string_view name;
  /// The class of the screen on which it is played; empty for a game that is played on no screen of a stack.
  std::string_view playScreen;
  /// The buttons that lead from any of its first or last screens into a game. The first that can be tapped is.
  std::vector<std::string_view> wayIn;
  /// The board as a text that each move changes, and a restart does not. Empty when no game is under way.
  std::string (*board)();
  /// Makes one move, and returns before its animation ends. Move after move, a game begun by `EnterGame` ends.
  void (*move)(Driver& driver);
  /// How many actions a long sitting takes, of moves and of steps by the way in from one game to the next: enough to
  /// open what only playing on opens, such as a pack that stars unlock. None where that comes in a short game.
  int sitting = 0;
};

/// After this long, any game takes its next move.
inline constexpr Seconds kMoveTime = 0.3s;

std::span<const PlayableGame> PlayableGames();
/// The daily challenges, which open from their games' tiles and have saves of their own: the block puzzle's of today,
/// from its home screen's card, played to a loss so that it is tried again; and sudoku's.
std::span<const PlayableGame> DailyChallenges();
/// Null in the lobby, and once the app has ended.
const PlayableGame* OpenGame();

/// From the app's start or from a game, past any popup, until the tiles take taps. Throws DriverError if they never do.
void ReachLobby(Driver& driver);
/// In the lobby, turns its pages of small tiles until that game's tile shows, and taps it.
void TapTile(Driver& driver, std::string_view name);
/// On one of that game's screens where no move can be made: taps the first of its ways in that can be tapped, or else
/// what dismisses an ad or a question. False when there is neither.
bool StepIn(Driver& driver, const PlayableGame& game);
/// From the app's start, the lobby or that game's own screens, until a move can be made: in the saved game if there is
/// one, or else in a new one. Throws DriverError if that never comes. `onStep` sees each screen on the way, once it
/// has had time to open, before anything on it is tapped.
void EnterGame(Driver& driver, const PlayableGame& game, const std::function<void()>& onStep = {});

}  // namespace zen

/*
 * Judges whether the app is still usable, by trying it and throwing a MonkeyFinding when it is
 * not, and works out which way of playing fits what is on screen. The checks that wait count the
 * time they let pass in the app and return quietly if it quits meanwhile. RequireMove relies on
 * GameInPlay to tell whether the same board is still waiting.
 */
#include "support/app/monkey/checks.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "support/app/game_moves.h"

namespace zen {
namespace {

constexpr Seconds kLongestEmpty = 2s;
constexpr Seconds kLongestDeaf = 10s;
constexpr Seconds kStep = 0.25s;

}  // namespace

void MonkeyChecks::RequireNoException(Driver& driver) {
  for (const std::string& text : driver.TakeExceptions()) {
    if (!Contains(text, "Test Exception")) throw MonkeyFinding("Nothing handled an exception: " + text);
  }
}

void MonkeyChecks::RequireLiveScreen(Driver& driver) {
  Seconds empty = 0s;
  for (Seconds waited = 0s; driver.IsRunning(); waited += kStep) {
    const Sight sight = Sight::Now();
    if (!sight.isEmpty && sight.takesInput) return;
    // Counts sights in a row, so one that shows something starts it anew. At 0.25 s a sight, the
    // ninth empty one makes 2.25 s and fails.
    empty = sight.isEmpty ? empty + kStep : 0s;
    if (empty > kLongestEmpty) throw MonkeyFinding("The screen is empty: " + sight.place);
    if (waited >= kLongestDeaf) throw MonkeyFinding("The screen takes no input: " + sight.place);
    driver.Wait(kStep);
  }
}

void MonkeyChecks::RequireWayOut(Driver& driver) {
  const std::string place = Sight::Now().place;
  // Time is added per tap, and a round over the kinds is finished even when it passes the limit.
  // Each kind is tried by its first control, and a screen with no controls passes.
  for (Seconds waited = 0s; waited < kLongestDeaf;) {
    const Sight sight = Sight::Now();
    if (sight.controls.empty()) return;
    for (const auto& [kind, controls] : sight.controls) {
      driver.TapAt(controls.front().center);
      driver.Wait(kStep);
      if (!driver.IsRunning() || Sight::Now().place != place) return;
      waited += kStep;
    }
  }
  throw MonkeyFinding("No control leads away from " + place);
}

void MonkeyChecks::RequireMove(Driver& driver, const PlayableGame& game) {
  const std::string board = game.board();
  const auto isWaiting = [&] {
    // The app has to be running before its board is read, so the order of these conditions
    // matters.
    return driver.IsRunning() && game.board() == board && GameInPlay(Sight::Now(), &game) == &game;
  };
  for (Seconds waited = 0s; waited < kLongestDeaf; waited += kMoveTime) {
    game.move(driver);
    // Asked both right after the move and after the wait, as a board may change at once or later.
    // At 0.3 s a try, that makes up to 34 moves.
    if (!isWaiting()) return;
    driver.Wait(kMoveTime);
    if (!isWaiting()) return;
  }
  throw MonkeyFinding(fmt::format("The board of {} takes no move", game.name));
}

std::span<const PlayableGame* const> WaysToPlay() {
  // The block puzzle's challenge of the day is won by clearing its gems, as the table's move for that game does; and
  // its tutorial, which a game's settings start again, is played to its end.
  static const std::array<PlayableGame, 2> kMore = [] {
    PlayableGame won = DailyChallenges().front();
    won.move = GameMoves::BlockPuzzleMove;
    PlayableGame tutorial = *std::ranges::find(PlayableGames(), "block_puzzle", &PlayableGame::name);
    tutorial.playScreen = "GameScreenTutorial";
    tutorial.wayIn = {"tutorial", "continue", "play", "yes", "retry", "settings"};
    tutorial.board = GameMoves::BlockPuzzleTutorialBoard;
    tutorial.move = GameMoves::BlockPuzzleTutorialMove;
    return std::array{won, tutorial};
  }();
  // Holds pointers into static tables, so they stay valid and can serve as identities. The order
  // matters to GameInPlay, which takes the first match: the challenge's losing way comes before
  // the winning one.
  static const std::vector<const PlayableGame*> kWays = [] {
    std::vector<const PlayableGame*> ways;
    for (const auto games : {PlayableGames(), DailyChallenges(), std::span<const PlayableGame>(kMore)}) {
      for (const PlayableGame& game : games) ways.push_back(&game);
    }
    return ways;
  }();
  return kWays;
}

const PlayableGame* GameInPlay(const Sight& sight, const PlayableGame* preferred) {
  const PlayableGame* open = OpenGame();
  if (!open || !sight.takesInput) return nullptr;
  const auto isInPlay = [&](const PlayableGame* way) {
    // The board is read last, once the name and the screen have shown that it belongs to the open
    // game.
    return way && way->name == open->name && way->playScreen == sight.top && !way->board().empty();
  };
  // Several ways can fit one screen, such as the two for the block puzzle's challenge; without
  // this, a caller playing to win would be handed the losing way.
  if (isInPlay(preferred)) return preferred;
  const auto found = std::ranges::find_if(WaysToPlay(), isInPlay);
  return found == WaysToPlay().end() ? nullptr : *found;
}

}  // namespace zen

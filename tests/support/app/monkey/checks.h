#pragma once

#include <span>
#include <stdexcept>

#include "driver/driver.h"
#include "support/app/game_table.h"
#include "support/app/monkey/sight.h"

namespace zen {

/// The monkey has found a fault in the app.
struct MonkeyFinding : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Each throws a MonkeyFinding. Those that have to wait, or to try something, run frames and may end in the app's quit.
namespace MonkeyChecks {

/// The debug screens' deliberate exception aside.
void RequireNoException(Driver& driver);
/// The screen shows something within two seconds, and takes input within ten.
void RequireLiveScreen(Driver& driver);
/// Some control of this screen leads to another.
void RequireWayOut(Driver& driver);
/// Makes a move, and again for up to ten seconds until the board takes it.
void RequireMove(Driver& driver, const PlayableGame& game);

}  // namespace MonkeyChecks

/// The table's games, their daily challenges and the block puzzle's tutorial; the block puzzle's challenge is lost by
/// one way and won by another.
std::span<const PlayableGame* const> WaysToPlay();

/// The way to play the open game whose board is foremost and waits for a move: `preferred`, when it is one, or else
/// the first. Null when there is none.
const PlayableGame* GameInPlay(const Sight& sight, const PlayableGame* preferred = nullptr);

}  // namespace zen

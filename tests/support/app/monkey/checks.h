#pragma once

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

/// The open game, if its board is foremost and waits for a move; else null.
const PlayableGame* GameInPlay(const Sight& sight);

}  // namespace zen

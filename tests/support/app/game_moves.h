#pragma once

#include <string>

#include "driver/driver.h"

/// The `board` and the `move` of each line in the table of games.
namespace zen::GameMoves {

std::string Twenty48Board();
/// Swipes the way that merges least, so that the board soon fills.
void Twenty48Move(Driver& driver);

}  // namespace zen::GameMoves

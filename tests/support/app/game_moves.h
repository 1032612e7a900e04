#pragma once

#include <string>

#include "driver/driver.h"

/// The `board` and the `move` of each line in the table of games.
namespace zen::GameMoves {

std::string SudokuBoard();
/// Erases a wrong digit, or else enters a right one.
void SudokuMove(Driver& driver);

std::string Twenty48Board();
/// Swipes the way that merges least, so that the board soon fills.
void Twenty48Move(Driver& driver);

std::string SlidingBoard();
/// Slides a tile into the hole. Only a board of 3 × 3 is ever solved that way.
void SlidingMove(Driver& driver);

std::string HueBoard();
/// Brings one tile home.
void HueMove(Driver& driver);

}  // namespace zen::GameMoves

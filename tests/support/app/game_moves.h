#pragma once

#include <string>

#include "driver/driver.h"
#include "games/block_puzzle/rules/game_logic.h"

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

std::string BlockPuzzleBoard();
/// Drops a figure on one of the places where it fits, chosen by the score, so that the board soon fills. A daily
/// challenge it wins, by filling lines.
void BlockPuzzleMove(Driver& driver);
/// Drops a figure on one of the places where it fits, chosen by the score, so that the board soon fills: a daily
/// challenge too, which is lost that way.
void BlockPuzzleFillingMove(Driver& driver);
/// While a scene of the tutorial is played, its board.
std::string BlockPuzzleTutorialBoard();
/// Drops the figure that the tutorial's scene asks for where it asks, or else the first that fits anywhere.
void BlockPuzzleTutorialMove(Driver& driver);
/// Lifts the slot's figure and lets it go with its lowest, leftmost brick over the cell.
void BlockPuzzleDrop(Driver& driver, int slot, BlockPuzzle::Cell target);

std::string BlockEscapeBoard();
/// Slides the block that the shortest solution from here moves first.
void BlockEscapeMove(Driver& driver);

/// The grid's placements while a level of hexagon blocks is played.
std::string HexagonBlocksBoard();
/// Drags the first shape that the solution needs onto its place, or resets a grid that another shape blocks.
void HexagonBlocksMove(Driver& driver);

/// The level, the maze and the balls out of it: what the game saves.
std::string RollingBallsBoard();
/// Turns the maze a quarter at a time, with the finger on a circle about its middle, until a ball has left it.
void RollingBallsMove(Driver& driver);

std::string DotConnectBoard();
/// Draws the first line that is not on its solution along it, so that the level fills line by line.
void DotConnectMove(Driver& driver);

}  // namespace zen::GameMoves

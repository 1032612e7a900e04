#include "support/app/game_moves.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/stage.h"
#include "games/small/hue/game_controller.h"
#include "games/small/sliding/game_controller.h"
#include "games/small/twenty48/game_controller.h"
#include "games/sudoku/sudoku_application.h"
#include "support/app/sliding_solver.h"

namespace zen::GameMoves {
namespace {

std::string Listed(const std::vector<int>& numbers) { return fmt::format("{}", fmt::join(numbers, " ")); }

/// The place of each tile, in the order of their homes. None once they are all there.
std::vector<int> HuePlaces() {
  const auto& state = HuePuzzle::GameController::Instance()->GameField();
  std::vector<int> places;
  if (!state || state->IsSolved()) return places;
  for (const auto& cell : state->field) places.push_back(cell.index);
  return places;
}

}  // namespace

std::string SudokuBoard() {
  const auto session = Sudoku::SudokuApplication::ActiveGameSession();
  if (!session || session->IsGameEnded()) return "";
  std::string board;
  for (const auto& block : session->SavedGame().blocks) board += std::to_string(block.num);
  return board;
}

void SudokuMove(Driver& driver) {
  const std::string before = SudokuBoard();
  const auto blocks = Sudoku::SudokuApplication::ActiveGameSession()->SavedGame().blocks;
  const auto cell =
      std::ranges::min_element(blocks, {}, [](auto& block) { return std::pair(block.IsSolved(), !block.num); });
  driver.Tap(fmt::format("cell/{}", cell - blocks.begin()));
  // A digit that is locked on the pad goes in with the tap on the cell.
  if (SudokuBoard() == before) driver.Tap(cell->num == 0 ? fmt::format("digit/{}", cell->andNum) : "erase");
  // The digit has only made a note.
  if (SudokuBoard() == before) driver.Tap("notes");
}

std::string Twenty48Board() {
  const auto& field = Twenty48::GameController::Instance()->GameField();
  std::vector<int> values;
  for (const auto& tile : field.AllTiles()) values.push_back(tile.value);
  return field.IsGameOver() || std::ranges::max(values) == 0 ? "" : Listed(values);
}

void Twenty48Move(Driver& driver) {
  using enum Twenty48::Direction;
  const auto gain = [](const auto& swipe) {
    auto field = Twenty48::GameController::Instance()->GameField();
    const bool stuck = Swipe(field, swipe.first).empty();
    return std::pair(stuck, field.gameScore);
  };
  constexpr std::array<std::pair<Twenty48::Direction, Vec2>, 4> kSwipes{
      {{Right, {1, 0}}, {Left, {-1, 0}}, {Up, {0, -1}}, {Down, {0, 1}}}};
  const Vec2 window = Slot<Stage>().WindowSize();
  const Vec2 from = window / 2.0f;
  driver.Down(from);
  driver.Move(from + std::ranges::min(kSwipes, {}, gain).second * std::min(window.x, window.y) / 4.0f);
  driver.Up();
}

std::string SlidingBoard() {
  const auto controller = SlidingPuzzle::GameController::Instance();
  return controller->IsPlaying() && !controller->GameField()->IsSolved() ? Listed(controller->GameField()->field) : "";
}

void SlidingMove(Driver& driver) {
  const std::string before = SlidingBoard();
  driver.Tap(fmt::format("Number_{}", NextTileToSlide(*SlidingPuzzle::GameController::Instance()->GameField())));
  // In swap mode the tile has only been picked.
  if (SlidingBoard() == before) driver.Tap("Number_0");
}

std::string HueBoard() { return Listed(HuePlaces()); }

void HueMove(Driver& driver) {
  const auto places = HuePlaces();
  int home = 0;
  while (places.at(home) == home) ++home;
  for (const int place : {places[home], home}) driver.Tap(fmt::format("Index_{}", place));
}

}  // namespace zen::GameMoves

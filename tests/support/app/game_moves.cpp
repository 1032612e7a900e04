#include "support/app/game_moves.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/stage.h"
#include "games/small/twenty48/game_controller.h"

namespace zen::GameMoves {
namespace {

std::string Listed(const std::vector<int>& numbers) { return fmt::format("{}", fmt::join(numbers, " ")); }

}  // namespace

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

}  // namespace zen::GameMoves

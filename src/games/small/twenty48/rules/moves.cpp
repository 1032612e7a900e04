/*
 * Applies swipes to the field and adds new tiles. Every direction is reduced to lines of cells
 * counted from the edge toward which the swipe goes, so one push routine serves all four. Each
 * push works on the field as the earlier ones left it. The marks that merges set outlast the
 * swipe, so `UnblockTiles` has to run before the next one, or those tiles would refuse to merge.
 */
#include "games/small/twenty48/rules/moves.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace zen::Twenty48 {
namespace {

/// The cell of a row or a column that lies `depth` cells from the edge toward which the swipe goes.
Cell CellOf(Direction direction, int line, int depth) {
  switch (direction) {
    case Direction::Right:
      return {kSide - 1 - depth, line};
    case Direction::Left:
      return {depth, line};
    case Direction::Up:
      return {line, depth};
    case Direction::Down:
      return {line, kSide - 1 - depth};
  }
  return {};
}

Step MoveTile(Tile& tile, Tile& target) {
  target.value = std::exchange(tile.value, 0);
  return {tile.Place(), target.Place(), std::nullopt};
}

Step MergeTile(FieldState& field, Tile& tile, Tile& target) {
  // The target grows before it is scored, so two 4s add 8 to the score.
  target.value += std::exchange(tile.value, 0);
  target.isBlocked = true;
  field.gameScore += target.value;
  field.highestTileValue = std::max(field.highestTileValue, target.value);
  return {tile.Place(), target.Place(), target.value};
}

std::optional<Step> PushTile(FieldState& field, Direction direction, int line, int depth) {
  const auto at = [&](int fromEdge) -> Tile& { return field.At(CellOf(direction, line, fromEdge)); };
  Tile& tile = at(depth);
  if (tile.IsEmpty()) return std::nullopt;

  int landing = depth;
  while (landing > 0 && at(landing - 1).IsEmpty()) --landing;
  if (landing > 0) {
    Tile& obstacle = at(landing - 1);
    // With 2, 2, 4 from the edge, the 2s become a blocked 4, and the old 4 stops beside it instead
    // of making an 8.
    if (obstacle.value == tile.value && !obstacle.isBlocked) return MergeTile(field, tile, obstacle);
  }
  if (landing == depth) return std::nullopt;
  return MoveTile(tile, at(landing));
}

int SpawnValue(int percentile, bool allowEight) {
  if (!allowEight) return percentile < 90 ? 2 : 4;
  if (percentile < 85) return 2;
  return percentile < 95 ? 4 : 8;
}

}  // namespace

std::vector<Step> Swipe(FieldState& field, Direction direction) {
  std::vector<Step> steps;
  for (int line = 0; line < kSide; ++line) {
    // The tile at the edge cannot move, and the rest go nearest first, so that each finds its way
    // already cleared. Thus 2, 2, 2, 2 becomes 4, 4.
    for (int depth = 1; depth < kSide; ++depth) {
      if (const auto step = PushTile(field, direction, line, depth)) steps.push_back(*step);
    }
  }
  if (!steps.empty()) ++field.movesCount;
  return steps;
}

void UnblockTiles(FieldState& field) {
  for (Tile& tile : field.AllTiles()) tile.isBlocked = false;
}

std::optional<Tile> AddTile(FieldState& field, int eightTileThreshold, Random& random) {
  std::vector<Tile> empty;
  std::ranges::copy_if(field.AllTiles(), std::back_inserter(empty), &Tile::IsEmpty);
  if (empty.empty()) return std::nullopt;

  const int percentile = random.Range(0, 100);
  // The list holds copies, so the picked tile's place leads back to the one in the field.
  Tile& tile = field.At(random.Pick(empty).Place());
  tile.value = SpawnValue(percentile, eightTileThreshold != 0 && field.gameScore >= eightTileThreshold);
  return tile;
}

}  // namespace zen::Twenty48

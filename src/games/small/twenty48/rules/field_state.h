#pragma once

#include <array>
#include <ranges>

#include <glm/vec2.hpp>

namespace zen::Twenty48 {

inline constexpr int kSide = 4;

/// A column from the left and a row from the top.
using Cell = glm::ivec2;

struct Tile {
  int x = 0, y = 0;
  /// 0 for an empty cell.
  int value = 0;
  /// Made by a merge of the present swipe, and so closed to a second one.
  bool isBlocked = false;

  Cell Place() const { return {x, y}; }
  bool IsEmpty() const { return value == 0; }

  void Fields(auto& field) {
    field("x", x);
    field("y", y);
    field("value", value);
    field("isBlocked", isBlocked);
  }
};

/// One game, as it is played and as it is saved. A new one is empty.
struct FieldState {
  FieldState();

  Tile& At(Cell cell) { return Tiles.at(cell.y).at(cell.x); }
  const Tile& At(Cell cell) const { return Tiles.at(cell.y).at(cell.x); }
  /// Row by row.
  auto AllTiles() { return std::views::join(Tiles); }
  auto AllTiles() const { return std::views::join(Tiles); }

  /// The board is full, and no two neighbours are equal.
  bool IsGameOver() const;
  /// Whether this can be a game in progress.
  bool IsValid() const;

  /// The swipes that changed the board.
  int movesCount = 0;
  float gameTime = 0;
  int gameScore = 0;
  /// Of those that a merge made.
  int highestTileValue = 0;
  std::array<std::array<Tile, kSide>, kSide> Tiles;

  void Fields(auto& field) {
    field("movesCount", movesCount);
    field("gameTime", gameTime);
    field("gameScore", gameScore);
    field("highestTileValue", highestTileValue);
    field.Required("Tiles", Tiles);
  }
};

}  // namespace zen::Twenty48

#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

namespace zen::SlidingPuzzle {

/// A column and a row, from the top left.
using Cell = glm::ivec2;

inline constexpr int kHole = 0;
inline constexpr int kSmallestSize = 3, kLargestSize = 6;

/// One game, as it is played and saved.
struct FieldState {
  /// The tiles in their order, and the hole last.
  static FieldState Solved(int size);

  /// Whether it is of a size on offer and holds each of its tiles once. Everything else here relies on that.
  bool IsValid() const;
  bool IsSolved() const;

  /// None for a number that is not on the board.
  std::optional<Cell> GetTilePosition(int number) const;
  /// Where a tile belongs.
  Cell SolvedCell(int number) const { return CellAt(number - 1); }

  /// Whether it is a tile in the row or the column of the hole.
  bool CanMoveTile(int number) const;
  /// Slides such a tile, and those between it and the hole, one cell toward the hole.
  bool TryMoveTile(int number);
  /// Moves the tile of one cell into another, if that is the hole.
  bool MoveIfPossible(Cell from, Cell to);
  /// Exchanges any two, the hole included. That may leave a board which slides alone cannot solve.
  void Swap(int one, int other);

  void Fields(auto& member) {
    member("field", field);
    member("size", size);
    member("difficulty", difficulty);
    member("currentMoves", currentMoves);
    member("currentTime", currentTime);
  }
  bool operator==(const FieldState&) const = default;

  /// The numbers, row by row.
  std::vector<int> field;
  int size = 0;
  /// 0 for the smallest size.
  int difficulty = 0;
  int currentMoves = 0;
  float currentTime = 0;

 private:
  Cell CellAt(int index) const { return {index % size, index / size}; }
  bool Contains(Cell cell) const { return cell.x >= 0 && cell.x < size && cell.y >= 0 && cell.y < size; }
  int& At(Cell cell) { return field[cell.x + cell.y * size]; }
};

}  // namespace zen::SlidingPuzzle

#pragma once

#include <array>

/// Cells count from 0 to 80 row by row; rows, columns and boxes from 0 to 8, starting at the top left.
namespace zen::Sudoku {

inline constexpr int FieldWidth = 9;
inline constexpr int TotalBlocksCount = FieldWidth * FieldWidth;

constexpr int RowOf(int index) { return index / FieldWidth; }
constexpr int ColumnOf(int index) { return index % FieldWidth; }
constexpr int BoxOf(int index) { return RowOf(index) / 3 * 3 + ColumnOf(index) / 3; }

/// Whether two cells share a row, a column or a box. A cell sees itself.
constexpr bool Sees(int one, int other) {
  return RowOf(one) == RowOf(other) || ColumnOf(one) == ColumnOf(other) || BoxOf(one) == BoxOf(other);
}

/// The cells of a row, a column or a box, in board order.
using Unit = std::array<int, FieldWidth>;

/// `partOf` is `RowOf`, `ColumnOf` or `BoxOf`.
constexpr Unit UnitAround(int index, int (*partOf)(int)) {
  Unit unit{};
  auto next = unit.begin();
  for (int cell = 0; cell < TotalBlocksCount; ++cell) {
    if (partOf(cell) == partOf(index)) *next++ = cell;
  }
  return unit;
}

}  // namespace zen::Sudoku

#pragma once

#include <array>

namespace zen::levels {

inline constexpr int kSide = 9;
inline constexpr int kCells = kSide * kSide;

/// Row by row; 0 is an empty cell.
using Grid = std::array<int, kCells>;
/// A set of digits, bit 0 for the digit 1; or a set of places along a row, column or box.
using Mask = unsigned;
inline constexpr Mask kAll = (1u << kSide) - 1;

constexpr int RowOf(int cell) { return cell / kSide; }
constexpr int ColumnOf(int cell) { return cell % kSide; }
constexpr int BoxOf(int cell) { return RowOf(cell) / 3 * 3 + ColumnOf(cell) / 3; }
constexpr Mask MaskOf(int digit) { return 1u << (digit - 1); }

constexpr bool ArePeers(int a, int b) {
  return a != b && (RowOf(a) == RowOf(b) || ColumnOf(a) == ColumnOf(b) || BoxOf(a) == BoxOf(b));
}

using House = std::array<int, kSide>;

/// The nine rows, the nine columns and the nine boxes.
inline constexpr auto kHouses = [] {
  std::array<House, 3 * kSide> houses{};
  for (int cell = 0; cell < kCells; ++cell) {
    houses[RowOf(cell)][ColumnOf(cell)] = cell;
    houses[kSide + ColumnOf(cell)][RowOf(cell)] = cell;
    houses[2 * kSide + BoxOf(cell)][RowOf(cell) % 3 * 3 + ColumnOf(cell) % 3] = cell;
  }
  return houses;
}();

}  // namespace zen::levels

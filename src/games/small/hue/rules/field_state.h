#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/color.h"

namespace zen::HuePuzzle {

/// Columns and rows.
using GridSize = glm::ivec2;

namespace FieldSize {
inline constexpr GridSize Small{5, 7}, Medium{6, 8}, Large{8, 10}, XLarge{10, 13};
}  // namespace FieldSize

/// One tile. Places on the board are counted row by row from the top left.
struct Cell {
  /// Where it stands now.
  int index = 0;
  bool isPinned = false;
  float colorR = 0, colorG = 0, colorB = 0;

  Color GetColor() const;

  void Fields(auto& field) {
    field("index", index);
    field("isPinned", isPinned);
    field("colorR", colorR);
    field("colorG", colorG);
    field("colorB", colorB);
  }
};

/// One game, as it is played and as it is saved.
struct FieldState {
  GridSize Size() const { return {sizeX, sizeY}; }
  /// The tile that belongs in that column and row.
  Cell& HomeOf(int column, int row) { return field.at(row * sizeX + column); }
  const Cell& HomeOf(int column, int row) const { return field.at(row * sizeX + column); }

  /// Exchanges the tiles that stand at these two places, and counts the move.
  void Swap(int first, int second);
  int TilesAtHome() const;
  bool IsSolved() const { return TilesAtHome() == std::ssize(field); }
  /// Whether this is a whole board that can be solved.
  bool IsValid() const;

  /// In the order of the places where they belong.
  std::vector<Cell> field;
  int sizeX = 0, sizeY = 0;
  int currentMoves = 0;
  float currentTime = 0;

  void Fields(auto& member) {
    member("field", field);
    member("sizeX", sizeX);
    member("sizeY", sizeY);
    member("currentMoves", currentMoves);
    member("currentTime", currentTime);
  }
};

}  // namespace zen::HuePuzzle

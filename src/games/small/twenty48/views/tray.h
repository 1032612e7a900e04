#pragma once

#include "games/small/common/fitted_board.h"
#include "games/small/twenty48/rules/field_state.h"

namespace zen::Twenty48 {

inline constexpr float kTileGap = style::Dp(8);
/// The edge of a cell: a tile and one gap.
inline constexpr float kTileSize = (Small::kBoardWidth - kTileGap) / kSide;
inline constexpr Cell kGrid{kSide, kSide};

inline Vec2 CenterOf(Cell cell, Cell grid = kGrid) { return Small::CellCenter(cell, grid, kTileSize); }

/// Adds a node with the size and the place of a tile.
Node& AddCell(Node& parent, std::string name, Cell cell, Cell grid = kGrid);
/// Gives a node the size and the look of an empty grid.
void MakeTray(Node& node, Cell grid = kGrid);

}  // namespace zen::Twenty48

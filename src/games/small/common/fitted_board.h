#pragma once

#include <string>

#include "engine/scene/node.h"
#include "ui/style/metrics.h"

namespace zen::Small {

/// The width of a board between the margins of a phone.
inline constexpr float kBoardWidth = style::Dp(360) - 2 * style::kMargin;

/// Adds a node of a fixed size, centred in `room` and scaled to fit it. What stands on it keeps its place in any
/// window, and may be placed before the first layout. To change its shape, call `SetSize` on it.
Node& FittedBoard(Node& room, std::string name, Vec2 size = Vec2{kBoardWidth});
/// Adds a still copy of a board, centred in `room` and scaled to fit it.
Node& Snapshot(Node& room, const Node& board);

/// The centre of a cell, from the centre of its grid. Both are given as (column, row); row 0 is the top one.
inline Vec2 CellCenter(glm::ivec2 cell, glm::ivec2 grid, float tileSize) {
  return (Vec2(cell) + 0.5f - Vec2(grid) / 2.0f) * Vec2{tileSize, -tileSize};
}

}  // namespace zen::Small

#pragma once

#include <vector>

#include "engine/core/color.h"
#include "ui/style/metrics.h"
#include "ui/style/palette.h"

// The colours and measures of hexagon blocks' board.
namespace zen::hexagon_blocks {

inline constexpr style::Palette kPalette{.accent = style::Accent::kHexagonBlocks};

/// The shapes' colours, by shape index: warm and cool in turn, so that neighbours read apart.
inline const std::vector<Color>& ShapeColors() {
  static const std::vector<Color> colors{Color::Hex(0xE76F51), Color::Hex(0x2A9D8F), Color::Hex(0xE9B44C),
                                         Color::Hex(0x7E6BC4), Color::Hex(0xF08A4B), Color::Hex(0x4F86C6),
                                         Color::Hex(0xD45D79), Color::Hex(0x5FA35A)};
  return colors;
}

/// A free cell, the outline under every cell, and a cell filled from the start.
inline constexpr Color kEmptyCellColor = Color::Hex(0xEFE9DD);
inline constexpr Color kCellBorderColor = Color::Hex(0xD9D1C2);
inline constexpr Color kBlockCellColor = Color::Hex(0x8A8F9C);

/// The least width of the board for its height: a taller room leaves the rest above and below the board, so that the
/// tray stays near the grid.
inline constexpr float kBoardLeastAspect = 0.66f;

/// No grid tile grows beyond this, however few its cells.
inline constexpr int kMaxCellSize = static_cast<int>(style::Dp(88));

}  // namespace zen::hexagon_blocks

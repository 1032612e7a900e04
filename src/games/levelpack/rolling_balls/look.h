#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/world/material.h"
#include "games/levelpack/rolling_balls/rules/walls.h"
#include "ui/style/palette.h"

// The colours and materials of rolling balls: a toy of soft plastic under a calm sky that slowly changes.
namespace zen::rolling_balls {

/// The balls are large enough to read at a glance on a phone; the mazes are made for them, with an inner ring and a
/// middle triangle that hold the lattice the most balls spawn in (`tools/rolling_balls_levels/` keeps the passages
/// twice as wide as a ball).
inline constexpr float kBallDiameter = 0.4f;
inline constexpr MazeSizes kMazeSizes{.circleInnerSize = 2, .triangleLevelSize = 6.1f};

inline constexpr style::Palette kPalette{.accent = style::Accent::kRollingBalls};

/// The sky behind the mazes, in turn.
inline constexpr std::array kSkyColors{Color::Hex(0xE9F2EC), Color::Hex(0xE8EEF6), Color::Hex(0xF6ECE4),
                                       Color::Hex(0xEFEAF6), Color::Hex(0xF4F0E2)};

inline constexpr Material kWallMaterial{Color::Hex(0x3F5D73), 0.25f};
inline constexpr Material kBoardMaterial{Color::Hex(0xFBF8F3), 0.1f};
inline constexpr Material kEndPieceMaterial{Color::Hex(0x0277BD), 0.3f};

/// The balls of each increase, from the first: bright and glossy, each far from the walls and the sky.
inline constexpr std::array kBallMaterials{
    Material{Color::Hex(0xFF5A4E), 0.75f}, Material{Color::Hex(0xFFB627), 0.75f}, Material{Color::Hex(0x21B6A8), 0.75f},
    Material{Color::Hex(0x8B5CF6), 0.75f}, Material{Color::Hex(0xFF6FB1), 0.75f}, Material{Color::Hex(0x3A86FF), 0.75f},
};

}  // namespace zen::rolling_balls

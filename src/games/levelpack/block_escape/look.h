#pragma once

#include "engine/core/color.h"
#include "ui/style/metrics.h"
#include "ui/style/palette.h"

// The colours and measures of block escape's board.
namespace zen::block_escape {

/// The other blocks: a deep slate that the marked block stands out from.
inline constexpr Color kBlockColor = Color::Hex(0x4A5468);
inline constexpr float kBoardSpacing = style::Dp(4);

inline constexpr style::Palette kPalette{.accent = style::Accent::kBlockEscape};

}  // namespace zen::block_escape

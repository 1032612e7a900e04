/*
 * Looks up a tile's background and figure colours by its exact value.
 */
#include "games/small/twenty48/views/tile_colors.h"

#include <algorithm>

#include "ui/style/palette.h"

namespace zen::Twenty48 {
namespace {

// Both come from a default palette at compile time, so the accent that the game's own palette sets
// does not reach them.
constexpr Color kInk = style::Palette{}.ink;
constexpr Color kGold = style::Palette{}.highlight;

// Warm tints, then once round the colour wheel to gold at 2048; beyond it, bright figures on dark tiles.
constexpr TileLevelColors kTileColors[] = {
    {2, kWhite, kInk},
    {4, Color::Hex(0xFFE8DA), kInk},
    {8, Color::Hex(0xFFC59B), kInk},
    {16, Color::Hex(0xF59B57), kInk},
    {32, Color::Hex(0xCF430C), kWhite},
    {64, Color::Hex(0xB5235A), kWhite},
    {128, Color::Hex(0x7B35B0), kWhite},
    {256, Color::Hex(0x3A4FD0), kWhite},
    {512, Color::Hex(0x0F74A8), kWhite},
    {1024, Color::Hex(0x0B7A5C), kWhite},
    {2048, kGold, kInk},
    {4096, kInk, kGold},
    {8192, Color::Hex(0x4A1530), Color::Hex(0xFFB3C7)},
    {16384, Color::Hex(0x2E1A5E), Color::Hex(0xD5BFFF)},
    {32768, Color::Hex(0x0C3358), Color::Hex(0x9FD8FF)},
    {65536, Color::Hex(0x073D32), Color::Hex(0x7DF0C8)},
    {131072, kBlack, kWhite},
};

}  // namespace

TileLevelColors ColorsOf(int value) {
  const auto* found = std::ranges::find(kTileColors, value, &TileLevelColors::value);
  // The search gives the end of the table when nothing matches, and that must not be read. A value
  // such as 262144 gets the default colours, white for both, so its figure does not show against
  // the tile.
  return found == std::end(kTileColors) ? TileLevelColors{value} : *found;
}

}  // namespace zen::Twenty48

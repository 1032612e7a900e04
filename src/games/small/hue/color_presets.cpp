/*
 * Holds the colour presets from which a new board's gradient is made. The scene gives the list to
 * the application, and the game controller draws one preset for each new game.
 */
#include "games/small/hue/color_presets.h"

namespace zen::HuePuzzle {

std::vector<SquareColorGradient> ColorPresets() {
  // The colours follow the member order of the gradient: upper left, upper right, lower left,
  // lower right. Sunrise thus runs from 0xFFE066 at the top left to 0x3A2FC0 at the bottom right.
  return {
      {"Sunrise", Color::Hex(0xFFE066), Color::Hex(0xF5456B), Color::Hex(0x5CF2D6), Color::Hex(0x3A2FC0)},
      {"Lagoon", Color::Hex(0xF6F7C4), Color::Hex(0x2FD0C4), Color::Hex(0xF08A3C), Color::Hex(0x14407A)},
      {"Orchard", Color::Hex(0xFFF3B0), Color::Hex(0xF2705B), Color::Hex(0x4FB860), Color::Hex(0x4A2466)},
      {"Aurora", Color::Hex(0xB8FFD9), Color::Hex(0xFF9BE0), Color::Hex(0x0A8F8F), Color::Hex(0x3B1A8C)},
      {"Ember", Color::Hex(0xFFE94D), Color::Hex(0xFFC2E2), Color::Hex(0xD92B1F), Color::Hex(0x4A1FA8)},
      {"Glacier", Color::Hex(0xF7F4FF), Color::Hex(0x4FE0D0), Color::Hex(0xD9559B), Color::Hex(0x16288C)},
      {"Meadow", Color::Hex(0xF2F24F), Color::Hex(0x2FB872), Color::Hex(0xFF8FB1), Color::Hex(0x2F55D4)},
      {"Twilight", Color::Hex(0xFFC48C), Color::Hex(0x8CD9FF), Color::Hex(0xC2204F), Color::Hex(0x1F2F8F)},
      {"Tropic", Color::Hex(0xFF5C8A), Color::Hex(0xFFD93D), Color::Hex(0x5B2BD1), Color::Hex(0x14C9B0)},
      {"Canyon", Color::Hex(0xFFF0D1), Color::Hex(0xE8871E), Color::Hex(0x4FA8D1), Color::Hex(0x4A1942)},
  };
}

}  // namespace zen::HuePuzzle

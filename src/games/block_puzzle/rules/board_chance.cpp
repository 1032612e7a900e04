/*
 * Keeps the board's own random generator, seeded on creation from the engine's shared one.
 */
#include "games/block_puzzle/rules/board_chance.h"

#include "engine/core/runtime.h"

namespace zen::BlockPuzzle {
namespace {

struct Chance {
  Random random{Slot<Random>().Bits()};
};

}  // namespace

Random& BoardChance() { return Slot<Chance>().random; }

}  // namespace zen::BlockPuzzle

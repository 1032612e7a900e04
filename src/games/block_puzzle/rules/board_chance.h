#pragma once

#include "engine/core/random.h"

namespace zen::BlockPuzzle {

/// The one source of chance of the board's draws: dealing, marking and the daily board. A daily game seeds it, so its
/// draws follow from the seed in their fixed order, and nothing else (sounds, effects) draws from it. It starts from
/// the engine's shared chance, so a seeded run of the app deals the same.
Random& BoardChance();

}  // namespace zen::BlockPuzzle

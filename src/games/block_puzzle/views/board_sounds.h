#pragma once

namespace zen::BlockPuzzle {

class GameControllerBlocks;

/// The board's sounds: a figure dealt, lifted, sent back and placed, lines cleared, and a combo that rises in pitch
/// with each clear in a row.
namespace BoardSounds {
void Attach(GameControllerBlocks& controller);
}

}  // namespace zen::BlockPuzzle

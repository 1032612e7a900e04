#pragma once

#include "shell/subgame_declaration.h"

namespace zen::SlidingPuzzle {

/// The game with numbers.
SubgameDeclaration Declaration();
/// The game with pieces of a picture.
SubgameDeclaration PictureDeclaration();

}  // namespace zen::SlidingPuzzle

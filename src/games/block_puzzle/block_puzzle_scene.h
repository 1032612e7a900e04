/*
 * Gives the shell the declaration that describes the block puzzle.
 */
#pragma once

#include "shell/subgame_declaration.h"

namespace zen::BlockPuzzle {

SubgameDeclaration Declaration();

}  // namespace zen::BlockPuzzle

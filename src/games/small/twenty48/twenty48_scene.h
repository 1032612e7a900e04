/*
 * Offers the game to the shell as one declaration.
 */
#pragma once

#include "shell/subgame_declaration.h"

namespace zen::Twenty48 {

SubgameDeclaration Declaration();

}  // namespace zen::Twenty48

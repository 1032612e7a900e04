/*
 * Gives the shell what it needs to list and open Hue.
 */
#pragma once

#include "shell/subgame_declaration.h"

namespace zen::HuePuzzle {

SubgameDeclaration Declaration();

}  // namespace zen::HuePuzzle

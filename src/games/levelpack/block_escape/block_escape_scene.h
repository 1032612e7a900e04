/*
 * Declares the entry point through which the shell learns of block escape.
 */
#pragma once

#include "shell/subgame_declaration.h"

namespace zen::block_escape {

SubgameDeclaration Declaration();

}  // namespace zen::block_escape

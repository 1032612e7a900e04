/*
 * Declares the function that hands the shell dot connect's subgame declaration.
 */
#pragma once

#include "shell/subgame_declaration.h"

namespace zen::dot_connect {

SubgameDeclaration Declaration();

}  // namespace zen::dot_connect

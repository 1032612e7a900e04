/*
 * Exposes the game's SubgameDeclaration through one free function, returned by value.
 */
#pragma once

#include "shell/subgame_declaration.h"

namespace zen::rolling_balls {

SubgameDeclaration Declaration();

}  // namespace zen::rolling_balls

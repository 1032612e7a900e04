#pragma once

#include <vector>

#include "shell/subgame_declaration.h"

namespace zen {

/// Registers the scene of each game, and that of the lobby which offers them.
void RegisterScenes(const std::vector<SubgameDeclaration>& subgames);

}  // namespace zen

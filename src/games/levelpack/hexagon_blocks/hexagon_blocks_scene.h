#pragma once

#include "shell/subgame_declaration.h"

namespace zen::hexagon_blocks {

/// The three games of the lobby that hexagon blocks' one scene plays, one a grid: "hexagon_square",
/// "hexagon_triangle" and "hexagon_hexagon". Each keeps its progress in its own folder.
SubgameDeclaration SquareDeclaration();
SubgameDeclaration TriangleDeclaration();
SubgameDeclaration HexagonDeclaration();

}  // namespace zen::hexagon_blocks

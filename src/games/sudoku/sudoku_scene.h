/*
 * Exposes the declaration by which the shell lists sudoku and builds it.
 */
#pragma once

#include "shell/subgame_declaration.h"

namespace zen::Sudoku {

SubgameDeclaration Declaration();

}  // namespace zen::Sudoku

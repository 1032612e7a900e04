#pragma once

#include <vector>

#include "shell/tiles/lobby_button_cell.h"

namespace zen {

/// Adds the tiles to a column: first the large ones, then the small ones on pages that snap, with their dots.
/// Returns them in the order of their models.
std::vector<Ref<LobbyButtonCell>> AddTileShelf(Node& column, const std::vector<LobbyCellModel>& models,
                                               int cellsPerPage);

}  // namespace zen

#include "games/levelpack/hexagon_blocks/views/tile.h"

namespace zen::hexagon_blocks {

void Tile::SetColor(Color color) {
  if (tileBkg) tileBkg->SetColor(color);
}

TileTemplates MakeTileTemplates(TileKind, const TileLook&) { return {}; }

}  // namespace zen::hexagon_blocks

#pragma once

#include <memory>
#include <optional>

#include "engine/canvas/graphic.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "games/levelpack/kit/object_pool.h"

namespace zen::hexagon_blocks {

/// The five kinds of cell: the triangle grid has point-up and point-down cells, the hexagon grid pointed-top
/// (vertical) or flat-top (horizontal) ones.
enum class TileKind { Square, Triangle, TriangleFlipped, HexagonVertical, HexagonHorizontal };

/// Lets a shape or a grid cell be found under a finger, and hands the touch on to the board beneath.
class BoardTouch : public Component, public PointerTarget {};

/// One tile of a shape, or of the grid: a face drawn from its vertices, tinted in the shape's colour.
class Tile : public Component {
 public:
  Ref<Graphic> tileBkg;

  void SetColor(Color color);
  Node& RectT() const { return GetNode(); }
};

/// The templates of one kind of cell, and the pools made from them by the game area; a missing template has no pool.
struct TileTemplates {
  /// A tile of a shape.
  std::optional<levelpack::ObjectTemplate> tileTemplate;
  /// A free grid cell.
  std::optional<levelpack::ObjectTemplate> emptyGridTileTemplate;
  /// A grid cell filled from the start.
  std::optional<levelpack::ObjectTemplate> blockGridTileTemplate;
  /// The outline drawn under a grid cell.
  std::optional<levelpack::ObjectTemplate> borderGridTileTemplate;

  std::unique_ptr<levelpack::ObjectPool> TilePool, EmptyGridTilePool, BlockGridTilePool, BorderGridTilePool;
};

/// The colours of the board's own cells.
struct TileLook {
  /// The size a template gives its tile, in UI units; the board scales tiles to the grid.
  float size = 100;
  /// A tile, of a shape or of the grid, shrinks by this much at each side, so that neighbouring tiles read apart.
  float tileInset = 3;
  Color emptyColor = kWhite;
  Color blockColor = kWhite;
  Color borderColor = kBlack;
  /// How far the outline reaches beyond the cell.
  float borderWidth = 4;
};

/// The size of a template's tile of that kind: triangles are as high as an equilateral one, hexagons regular.
Vec2 TileTemplateSize(TileKind kind, float size);

/// The four templates of a kind of cell, drawn as vertex-built faces.
TileTemplates MakeTileTemplates(TileKind kind, const TileLook& look);

}  // namespace zen::hexagon_blocks

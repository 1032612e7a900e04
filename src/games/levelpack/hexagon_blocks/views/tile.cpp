#include "games/levelpack/hexagon_blocks/views/tile.h"

#include "engine/canvas/box.h"
#include "engine/canvas/polygon_graphic.h"
#include "engine/scene/node.h"

namespace zen::hexagon_blocks {
namespace {

constexpr float kHalfRootThree = 0.8660254f;
/// The corner radius of a square tile, against its side.
constexpr float kSquareRoundness = 0.12f;
/// The light band across the upper part of a shape's tile, which gives it some body.
constexpr float kShineAlpha = 0.18f;
/// How far inside the face the shine keeps, against the tile's size.
constexpr float kShineInset = 0.1f;

/// The outline of a kind of cell in its rectangle; none for squares, which are rounded boxes.
std::optional<Polygon> OutlineOf(TileKind kind) {
  switch (kind) {
    case TileKind::Square:
      return std::nullopt;
    case TileKind::Triangle:
      return Polygon::Triangle(TrianglePoint::Up);
    case TileKind::TriangleFlipped:
      return Polygon::Triangle(TrianglePoint::Down);
    case TileKind::HexagonVertical:
      return Polygon::Hexagon(HexagonTop::Pointed);
    case TileKind::HexagonHorizontal:
      return Polygon::Hexagon(HexagonTop::Flat);
  }
  return std::nullopt;
}

/// A face of the cell's form over `node`, each side `inset` inside its rectangle's outline (outside when negative).
Graphic& AddFace(Node& node, std::string name, TileKind kind, Vec2 size, float inset, Color color) {
  Node& face = node.AddChild(std::move(name));
  if (const auto outline = OutlineOf(kind)) {
    auto& polygon = face.Add<PolygonGraphic>(*outline, color);
    polygon.SetInset(inset);
    return polygon;
  }
  face.Stretch({inset, inset, inset, inset});
  const float side = std::min(size.x, size.y) - 2 * inset;
  // A rim, which reaches out of its cell, is rounded no more than it reaches: the rims of neighbouring cells then
  // meet along the board's edge without a notch between them.
  return face.Add<Box>(color, inset < 0 ? -inset : side * kSquareRoundness);
}

void PlaceTile(Node& node, Vec2 size) {
  node.SetAnchors(Anchor::kCenter, Anchor::kCenter).SetPivot(Anchor::kCenter).SetSize(size);
}

levelpack::ObjectTemplate GridTemplate(std::string name, TileKind kind, Vec2 size, float inset, Color color,
                                       bool touchable) {
  return {.name = std::move(name),
          .build =
              [=](Node& node) {
                PlaceTile(node, size);
                if (touchable) node.Add<BoardTouch>();
                AddFace(node, "face", kind, size, inset, color);
              },
          .size = size};
}

}  // namespace

void Tile::SetColor(Color color) {
  if (tileBkg) tileBkg->SetColor(color);
}

Vec2 TileTemplateSize(TileKind kind, float size) {
  switch (kind) {
    case TileKind::Square:
      return {size, size};
    case TileKind::Triangle:
    case TileKind::TriangleFlipped:
    case TileKind::HexagonHorizontal:
      return {size, size * kHalfRootThree};
    case TileKind::HexagonVertical:
      return {size * kHalfRootThree, size};
  }
  return {size, size};
}

TileTemplates MakeTileTemplates(TileKind kind, const TileLook& look) {
  const Vec2 size = TileTemplateSize(kind, look.size);
  TileTemplates templates;
  templates.tileTemplate =
      levelpack::ObjectTemplate{.name = "tile",
                                .build =
                                    [kind, size, look](Node& node) {
                                      PlaceTile(node, size);
                                      Tile& tile = node.Add<Tile>();
                                      Graphic& face = AddFace(node, "face", kind, size, look.tileInset, kWhite);
                                      tile.tileBkg = face;
                                      // The shine takes the face's form, a little smaller, and lets the colour show
                                      // through.
                                      AddFace(node, "shine", kind, size, look.tileInset + look.size * kShineInset,
                                              Color::Hex(0xFFFFFF, kShineAlpha));
                                    },
                                .size = size};
  templates.emptyGridTileTemplate = GridTemplate("empty_tile", kind, size, look.tileInset, look.emptyColor, true);
  templates.blockGridTileTemplate = GridTemplate("block_tile", kind, size, look.tileInset, look.blockColor, true);
  templates.borderGridTileTemplate =
      GridTemplate("border_tile", kind, size, -look.borderWidth, look.borderColor, false);
  return templates;
}

}  // namespace zen::hexagon_blocks

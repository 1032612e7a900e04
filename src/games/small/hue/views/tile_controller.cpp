/*
 * Draws one hue tile as a coloured box, with a pin mark if it is fixed, and changes its look while
 * it is lifted. Lift rounds, outlines and shrinks the tile, and SetDown undoes all three.
 */
#include "games/small/hue/views/tile_controller.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "ui/style/palette.h"

namespace zen::HuePuzzle {
namespace {

constexpr float kHoverScale = 0.9f;
// Of a cell's edge.
constexpr float kPinShare = 0.17f, kRadiusShare = 0.16f, kOutlineShare = 0.09f;

// Picks a mark that stands out from the tile: pure green weighs 0.59 and gets ink, pure red weighs
// 0.3 and gets white.
Color MarkColorOn(Color tile) {
  const float lightness = 0.3f * tile.r + 0.59f * tile.g + 0.11f * tile.b;
  return lightness > 0.48f ? style::Palette{}.ink : kWhite;
}

}  // namespace

// The index counts row by row, so in a grid 5 wide the index 7 is column 2, row 1.
TileController::TileController(const Cell& cell, const Small::BoardGeometry& geometry)
    : PuzzleTile({cell.index % geometry.grid.x, cell.index / geometry.grid.x}, geometry),
      color_(cell.GetColor()),
      isPinned_(cell.isPinned) {}

void TileController::Build(Node& root) {
  NameNode();
  image_ = BuildFace(root).Add<Box>(color_);
  if (isPinned_) {
    Node& pin = root.AddChild("pin");
    pin.Pin(Anchor::kCenter, Vec2{Geometry().tileSize * kPinShare});
    pin.Add<Box>(MarkColorOn(color_), Box::kPill);
  }
}

Tween TileController::Lift() {
  image_->SetRadius(Geometry().tileSize * kRadiusShare);
  image_->SetBorder({Geometry().tileSize * kOutlineShare, MarkColorOn(color_)});
  return Tween::Scale(GetNode(), kHoverScale, kHoverTime);
}

void TileController::SetDown() {
  // The name is derived from the place, which may have changed since the tile was built.
  NameNode();
  GetNode().SetScale(1);
  image_->SetRadius(0);
  image_->SetBorder({});
}

void TileController::NameNode() const { GetNode().SetName(fmt::format("Index_{}", Index())); }

}  // namespace zen::HuePuzzle

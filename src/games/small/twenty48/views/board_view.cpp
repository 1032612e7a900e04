/*
 * Keeps a grid of tile views in line with the field by playing the steps of each swipe. Steps must
 * be played in the order in which `Swipe` returned them, since a merge finds its target by the
 * cell where an earlier step may have put it.
 */
#include "games/small/twenty48/views/board_view.h"

#include <algorithm>
#include <utility>

#include "games/small/twenty48/views/tray.h"

namespace zen::Twenty48 {

BoardView& BoardView::In(Node& room) { return Small::FittedBoard(room, "board").Add<BoardView>(); }

void BoardView::Build(Node& root) {
  MakeTray(root);
  layers_ = {root.AddChild("lower"), root.AddChild("middle"), root.AddChild("upper")};
}

void BoardView::ClearGameField() {
  // Clearing goes by layer, because a tile that is sliding into a merge has already left the grid.
  for (const auto& layer : {layers_.lowerTileGrid, layers_.middleTileGrid, layers_.upperTileGrid})
    layer->DestroyChildren();
  tileControllers_ = {};
}

void BoardView::InstantiateGameField(const FieldState& field) {
  for (const Tile& tile : field.AllTiles()) {
    if (!tile.IsEmpty()) InstantiateTile(tile);
  }
}

void BoardView::Spawn(const Tile& tile) {
  // During slides the delay is one slide's length, so the tile grows when they are done.
  InstantiateTile(tile).Appear(IsTilesSliding() ? TileController::kSpeed : 0s);
}

void BoardView::Play(const Step& step) {
  // The cell is emptied at once, though the slide has just begun. A merging view then belongs to
  // no cell, and the target keeps its own.
  const auto view = std::exchange(ViewAt(step.from), nullptr);
  if (step.mergedValue) {
    view->DeleteMergeTile(step.to, ViewAt(step.to), *step.mergedValue, layers_);
  } else {
    view->MoveTo(step.to);
    ViewAt(step.to) = view;
  }
}

bool BoardView::IsTilesSliding() const {
  return std::ranges::any_of(GetNode().GetAllInChildren<TileController>(), &TileController::IsSliding);
}

TileController& BoardView::InstantiateTile(const Tile& tile) {
  auto& view = AddCell(*layers_.middleTileGrid, "tile", tile.Place()).Add<TileController>(tile.value);
  ViewAt(tile.Place()) = view;
  return view;
}

}  // namespace zen::Twenty48

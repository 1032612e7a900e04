/*
 * Shows a hue puzzle field as tiles on a rounded, masked board of fixed height. In fits an empty
 * board into a room at the size of the smallest field, and Show later resizes it and fills it from
 * a state.
 */
#include "games/small/hue/views/board_view.h"

#include <algorithm>

#include "engine/canvas/layers.h"
#include "games/small/common/fitted_board.h"
#include "ui/style/cards.h"

namespace zen::HuePuzzle {
namespace {

constexpr float kBoardHeight = style::Dp(420);

float TileSizeOf(GridSize grid) { return kBoardHeight / static_cast<float>(grid.y); }
// The rows fix the tile size and the columns then give the width: a grid of 6 by 8 has tiles of
// 420 / 8 = 52.5 and a board of 315 by 420.
Vec2 BoardSizeOf(GridSize grid) { return Vec2(grid) * TileSizeOf(grid); }

}  // namespace

BoardView& BoardView::In(Node& room) {
  return Small::FittedBoard(room, "board", BoardSizeOf(FieldSize::Small)).Add<BoardView>();
}

void BoardView::Build(Node& root) {
  style::Fill(root, style::Tone::Line, style::kTileRadius);
  root.Add<Mask>(style::kTileRadius);
  SetArea(root);
}

void BoardView::Show(const FieldState& state, Vec2 tilePadding) {
  ClearTiles();
  GetNode().SetSize(BoardSizeOf(state.Size()));
  const Small::BoardGeometry geometry{state.Size(), TileSizeOf(state.Size()), tilePadding};
  for (const Cell& cell : state.field) AddTile(cell, geometry);
}

bool BoardView::IsAnyHovering() const { return std::ranges::any_of(Tiles(), &TileController::IsHover); }

}  // namespace zen::HuePuzzle

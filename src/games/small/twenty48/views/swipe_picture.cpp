/*
 * Draws a row before a swipe, a caption and the row after it, with the same tiles and tray as the
 * game. The values are written out by hand, so both rows must be kept in agreement with the rules.
 */
#include "games/small/twenty48/views/swipe_picture.h"

#include "games/small/twenty48/views/tile_controller.h"
#include "games/small/twenty48/views/tray.h"
#include "ui/style/style.h"

namespace zen::Twenty48 {
namespace {

constexpr Cell kOneRow{kSide, 1};

void TileRow(Node& picture, const std::array<int, kSide>& values) {
  Node& tray = picture.AddChild("tray");
  MakeTray(tray, kOneRow);
  for (int column = 0; column < kSide; ++column) {
    if (values[column] != 0) AddCell(tray, "tile", {column, 0}, kOneRow).Add<TileController>(values[column]);
  }
}

}  // namespace

void SwipePicture(Node& room) {
  // The height of three tiles holds two rows and the caption between them.
  Node& picture = Small::FittedBoard(room, "swipe picture", {Small::kBoardWidth, 3 * kTileSize});
  picture.Add<ColumnLayout>(LinearStyle{.spacing = style::kGap, .justify = Justify::Center});
  TileRow(picture, {8, 8, 0, 32});
  Node& caption = style::Row(picture, {.spacing = style::kSmallGap, .justify = Justify::Center});
  style::Text(caption, "Swipe right", style::Type::Strong, style::Tone::Accent);
  style::Symbol(caption, "arrow_forward", style::Tone::Accent);
  // The 32 is at the edge already, the nearer 8 stops beside it, and the other 8 merges into that
  // one to make 16.
  TileRow(picture, {0, 0, 16, 32});
}

}  // namespace zen::Twenty48

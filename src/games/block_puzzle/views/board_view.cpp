/*
 * Lays out a grid of background cells with a layer of bricks over them, and keeps one array for
 * each, indexed by cell. Nodes are placed by fractions of the board, so sizes are needed only to
 * convert between cells and positions. Bricks enter the array through PutBrick and leave it
 * through TakeBrick, which spares the node, or DestroyBricks, which doesn't.
 */
#include "games/block_puzzle/views/board_view.h"

#include <algorithm>

#include "engine/core/format.h"
#include "ui/style/cards.h"
#include "ui/style/metrics.h"

namespace zen::BlockPuzzle {

std::string CellName(Cell cell, glm::ivec2 count) {
  // Cells count y upwards and names count rows downwards, so y is flipped: on a 9 by 9 board (0,
  // 8) is cell/0 and (2, 0) is 2 + 9 * 8, cell/74.
  return "cell/" + std::to_string(cell.x + count.x * (count.y - 1 - cell.y));
}

void BoardView::Build(Node& root) {
  style::Raise(root, style::Tone::Line, style::Dp(8));
  Node& cells = root.AddChild("cells");
  cells.Stretch(Insets::All(style::Dp(2)));
  fieldCells_.resize(static_cast<std::size_t>(bricksCount_.x * bricksCount_.y));
  field_.resize(fieldCells_.size());
  for (int x = 0; x < bricksCount_.x; ++x) {
    for (int y = 0; y < bricksCount_.y; ++y) {
      Node& node = cells.AddChild(CellName({x, y}, bricksCount_));
      Place(node, {x, y});
      // Blocks of 3 by 3 cells alternate like a chessboard: (4, 1) gives 1 + 0 and is shaded, (4,
      // 4) gives 1 + 1 and is light.
      const bool shaded = (x / 3 + y / 3) % 2 == 1;
      fieldCells_[Index({x, y})] = node.Add<Brick>(shaded ? Brick::Look::Shaded : Brick::Look::Light);
    }
  }
  bricks_ = cells.AddChild("bricks");
}

void BoardView::Place(Node& node, Cell cell) const {
  const Vec2 count(bricksCount_);
  node.SetAnchors(Vec2(cell) / count, (Vec2(cell) + 1.0f) / count);
  node.SetOffsets({});
  node.SetPosition({0, 0});
}

Vec2 BoardView::BrickSize() const { return bricks_->Size() / Vec2(bricksCount_); }

Vec2 BoardView::GetBrickPosition(Cell cell) const { return (Vec2(cell) + 0.5f) * BrickSize(); }

Vec2 BoardView::GetBrickSizeGlobal() const { return bricks_->WorldRect().Size() / Vec2(bricksCount_); }

Vec2 BoardView::GetFieldStartGlobal() const { return bricks_->WorldRect().min + GetBrickSizeGlobal() / 2.0f; }

// Both axes are divided by the cell's width, so cells have to be square.
Vec2 BoardView::GetCoordsByGlobal(Vec2 world) const { return (world - GetFieldStartGlobal()) / GetBrickSizeGlobal().x; }

std::vector<Cell> BoardView::GetAdjacentCoords(Cell cell) const {
  std::vector<Cell> around;
  for (Cell step : {Cell{0, 1}, Cell{0, -1}, Cell{-1, 0}, Cell{1, 0}}) {
    const Cell next = cell + step;
    if (next.x >= 0 && next.y >= 0 && next.x < bricksCount_.x && next.y < bricksCount_.y) around.push_back(next);
  }
  return around;
}

NumberedBrick& BoardView::InstantiateBrick(bool isGem, Node& parent) const {
  return parent.AddChild(isGem ? "gem brick" : "brick").Add<NumberedBrick>(isGem);
}

NumberedBrick& BoardView::SpawnBrick(Cell cell, bool isGem) {
  NumberedBrick& brick = InstantiateBrick(isGem, *bricks_);
  PutBrick(cell, brick);
  brick.SetShadow(NumberedBrick::ShadowState::Off);
  return brick;
}

void BoardView::PutBrick(Cell cell, NumberedBrick& brick) {
  Node& node = brick.GetNode();
  // Keeping the place on screen can change the local rotation and scale, so both are reset after
  // the move to the new parent, not before.
  node.SetParent(*bricks_, Keep::PlaceOnScreen);
  node.SetRotation(0);
  node.SetScale(1);
  Place(node, cell);
  // The slot is overwritten and a brick already in it isn't destroyed, so the cell has to be
  // emptied first.
  field_[Index(cell)] = brick;
}

NumberedBrick* BoardView::TakeBrick(Cell cell) {
  NumberedBrick* brick = BrickAt(cell);
  field_[Index(cell)] = nullptr;
  return brick;
}

void BoardView::DestroyBricks() {
  for (auto& brick : field_) {
    if (brick) brick->GetNode().Destroy();
    brick = nullptr;
  }
}

void BoardView::SortFieldCells() {
  // The brick brought forward last ends on top, hence the walk from the top row down.
  for (int y = bricksCount_.y - 1; y >= 0; --y) {
    for (int x = 0; x < bricksCount_.x; ++x) {
      if (auto* brick = BrickAt({x, y})) brick->GetNode().BringToFront();
    }
  }
}

void BoardView::ClearHighlights() {
  for (const auto& cell : fieldCells_) cell->Highlighted.SetValue(false);
  for (const auto& brick : field_) {
    if (brick) brick->Highlighted.SetValue(false);
  }
}

}  // namespace zen::BlockPuzzle

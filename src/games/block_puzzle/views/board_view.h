#pragma once

#include <optional>
#include <vector>

#include "games/block_puzzle/rules/game_logic.h"
#include "games/block_puzzle/views/brick.h"

namespace zen::BlockPuzzle {

/// The board's two grids, its background cells and the bricks on it, and the conversions between cells, places on
/// the board and places on the screen. It knows no rule.
class BoardView : public Component {
 public:
  explicit BoardView(glm::ivec2 bricksCount = {9, 9}) : bricksCount_(bricksCount) {}

  glm::ivec2 BricksCount() const { return bricksCount_; }
  /// Of one cell, in the board's units.
  Vec2 BrickSize() const;
  /// The centre of a cell, from the board's lower left corner.
  Vec2 GetBrickPosition(Cell cell) const;
  /// The board's rectangle on the screen.
  Rect GetFieldRectGlobal() const { return GetNode().WorldRect(); }
  Vec2 GetBrickSizeGlobal() const;
  /// The centre of cell (0, 0) on the screen.
  Vec2 GetFieldStartGlobal() const;
  /// Cells, in which whole numbers are the cells' centres.
  Vec2 GetCoordsByGlobal(Vec2 world) const;
  /// The neighbours that exist, up, down, left and right.
  std::vector<Cell> GetAdjacentCoords(Cell cell) const;

  Brick& CellAt(Cell cell) const { return *fieldCells_.at(Index(cell)); }
  NumberedBrick* BrickAt(Cell cell) const { return field_.at(Index(cell)).Get(); }

  /// A brick made for the board or a slot, under `parent`; not yet on the board.
  NumberedBrick& InstantiateBrick(bool isGem, Node& parent) const;
  NumberedBrick& SpawnBrick(Cell cell, bool isGem);
  /// Lays a brick from elsewhere onto the cell.
  void PutBrick(Cell cell, NumberedBrick& brick);
  /// Takes the brick off the grid, leaving its node to whoever holds it.
  NumberedBrick* TakeBrick(Cell cell);
  void DestroyBricks();
  /// Lower rows are drawn over upper ones.
  void SortFieldCells();
  /// Each brick and cell loses its highlight.
  void ClearHighlights();

  /// The bricks' layer: what a popup or a mark is placed over.
  Node& BricksLayer() const { return *bricks_; }

 private:
  void Build(Node& root) override;
  std::size_t Index(Cell cell) const { return static_cast<std::size_t>(cell.x + bricksCount_.x * cell.y); }
  void Place(Node& node, Cell cell) const;

  glm::ivec2 bricksCount_;
  Ref<Node> bricks_;
  std::vector<Ref<Brick>> fieldCells_;
  std::vector<Ref<NumberedBrick>> field_;
};

/// The name by which the driver and the tests find the node of a cell: row 0 is the top one.
std::string CellName(Cell cell, glm::ivec2 count);

}  // namespace zen::BlockPuzzle

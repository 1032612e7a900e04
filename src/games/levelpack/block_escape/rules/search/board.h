#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// The search-side model of block escape: blocks one cell thick slide along their own axis on a square board, and
// block 0 wins by leaving through the right edge of its row. Row 0 is the bottom row.
namespace zen::block_escape {

struct Pos {
  int x = 0, y = 0;

  std::string ToString() const;
  bool IsEqual(Pos other) const { return x == other.x && y == other.y; }
  bool operator==(const Pos&) const = default;
  void Fields(auto& field) {
    field("x", x);
    field("y", y);
  }
};

/// A move that the board refuses: off the board, onto another block, or a block that does not exist.
class BoardError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Board {
 public:
  struct Cell {
    Pos cellPos;
    /// Empty when the cell is free.
    std::string blockId;
    bool isBlockVertical = false;
    /// Marks of the solver's marker pass; a copy starts them at 0.
    int vMarker = 0, hMarker = 0;

    Cell Copy() const { return {cellPos, blockId, isBlockVertical, 0, 0}; }
  };

  struct Block {
    std::string blockId;
    int blockSize = 0;
    bool isVertical = false;
    /// From the first cell (smallest x or y) along the axis.
    std::vector<Pos> cellPositions;

    Block Copy() const { return *this; }
    Pos First() const { return cellPositions.front(); }
    Pos Last() const { return cellPositions.back(); }
  };

  struct Move {
    std::string blockId;
    /// Where the block's first cell goes.
    Pos pos;

    Move Copy() const { return *this; }
  };

  int boardSize = 0;
  /// cells[y][x].
  std::vector<std::vector<Cell>> cells;
  /// Block 0 is the marked block.
  std::vector<Block> blocks;
  std::vector<Move> movesMade;
  bool isInitialized = false;
  int globalBlockId = 0;
  std::string state;
  int cellMarker = 0;

  /// Does nothing once initialised.
  void Initialize(int size);
  /// The first cell is (x, y); the block reaches toward +x, or +y when vertical. A failed add still uses up an id.
  void AddBlock(int x, int y, int blockSize, bool isVertical);
  void RemoveBlock(int blockIndex);
  void MoveBlockTo(int blockIndex, int x, int y);
  /// Does nothing when no block has the id.
  void MoveBlockTo(const std::string& blockId, int x, int y);
  /// `dir` is -1 or +1.
  void MoveBlock(int blockIndex, int dir, int amount);
  /// How many free cells lie right beyond the block in `dir`; whether there are any.
  bool CanMoveBlock(int blockIndex, int dir, int& amount) const;
  bool IsCellEmpty(int x, int y) const;
  bool IsOnBoard(int x, int y) const { return 0 <= x && x < boardSize && 0 <= y && y < boardSize; }
  void AddMove(const std::string& blockId, Pos pos) { movesMade.push_back({blockId, pos}); }

  /// One character a cell, row 0 first: "_" free, "#" block 0, letters for the others in the order first met.
  /// Equal layouts give equal texts, whatever the ids and the order of the blocks.
  const std::string& GetBoardState();
  Board Copy() const;
  void Print(const std::string& header) const;
  void PrintMarkedCells() const;

  Cell& At(Pos pos) { return cells[pos.y][pos.x]; }
  const Cell& At(Pos pos) const { return cells[pos.y][pos.x]; }

 private:
  void CheckIndex(int blockIndex, const char* what) const;
  std::string Picture(std::string text, bool markers) const;
};

}  // namespace zen::block_escape

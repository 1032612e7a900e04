/*
 * Holds the layout twice: each cell names the block on it, and each block lists its cells.
 * AddBlock, RemoveBlock and MoveBlockTo change both together, and they check their input first, so
 * a BoardError leaves the layout as it was. Initialize has to run before blocks are added.
 * GetBoardState and Picture turn the cells into text, one as a key for comparing layouts, the
 * other for the log.
 */
#include "games/levelpack/block_escape/rules/search/board.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace zen::block_escape {

std::string Pos::ToString() const { return fmt::format("[{},{}]", x, y); }

void Board::Initialize(int size) {
  if (isInitialized) return;
  boardSize = size;
  cells.assign(size, {});
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) cells[y].push_back({.cellPos = {x, y}});
  }
  state.assign(static_cast<std::size_t>(size) * size, '_');
  isInitialized = true;
}

// The edges are checked before the cells are read, since At does not check its index. On a board
// of 6, a horizontal block of size 3 at x 4 would end at x 6 and is refused.
void Board::AddBlock(int x, int y, int blockSize, bool isVertical) {
  Block block{std::to_string(globalBlockId++), blockSize, isVertical, {}};
  const int endX = isVertical ? x : x + blockSize - 1, endY = isVertical ? y + blockSize - 1 : y;
  if (x < 0 || y < 0 || blockSize < 1 || endX >= boardSize || endY >= boardSize) {
    throw BoardError("Cannot add block, block wont fit on the board.");
  }
  for (int i = 0; i < blockSize; ++i) block.cellPositions.push_back(isVertical ? Pos{x, y + i} : Pos{x + i, y});
  if (!std::ranges::all_of(block.cellPositions, [this](Pos pos) { return At(pos).blockId.empty(); })) {
    throw BoardError("Cannot add block, block already exists on the board.");
  }
  for (const Pos pos : block.cellPositions) {
    At(pos).blockId = block.blockId;
    At(pos).isBlockVertical = isVertical;
  }
  blocks.push_back(std::move(block));
}

// Later blocks move down one index but keep their ids, so an index held across this call may mean
// another block. Removing block 0 makes the next block the marked one.
void Board::RemoveBlock(int blockIndex) {
  CheckIndex(blockIndex, "RemoveBlock");
  for (const Pos pos : blocks[blockIndex].cellPositions) At(pos).blockId.clear();
  blocks.erase(blocks.begin() + blockIndex);
}

void Board::CheckIndex(int blockIndex, const char* what) const {
  if (blockIndex < 0 || blockIndex >= static_cast<int>(blocks.size())) {
    throw BoardError(fmt::format("{} | blockIndex ({}) out of bounds.", what, blockIndex));
  }
}

// Only the target cells are checked, not those passed on the way; CanMoveBlock tells how far the
// way is free. The block's own cells count as free, so a slide by less than its length works.
void Board::MoveBlockTo(int blockIndex, int x, int y) {
  CheckIndex(blockIndex, "MoveBlock CellPos");
  Block& block = blocks[blockIndex];
  std::vector<Pos> target;
  for (int i = 0; i < block.blockSize; ++i) target.push_back(block.isVertical ? Pos{x, y + i} : Pos{x + i, y});
  // Checked before anything changes, so that a refused move leaves the board as it was.
  for (const Pos pos : target) {
    if (!IsOnBoard(pos.x, pos.y)) throw BoardError("MoveBlock CellPos | Cannot move block, off the board.");
    const std::string& holder = At(pos).blockId;
    if (!holder.empty() && holder != block.blockId) {
      throw BoardError("MoveBlock CellPos | Cannot move block, block already exists.");
    }
  }
  // Clearing comes before writing, because old and new cells may overlap and the shared ones would
  // otherwise end up empty.
  for (const Pos pos : block.cellPositions) At(pos).blockId.clear();
  for (const Pos pos : target) {
    At(pos).blockId = block.blockId;
    At(pos).isBlockVertical = block.isVertical;
  }
  block.cellPositions = std::move(target);
}

void Board::MoveBlockTo(const std::string& blockId, int x, int y) {
  const auto found = std::ranges::find(blocks, blockId, &Block::blockId);
  if (found != blocks.end()) MoveBlockTo(static_cast<int>(found - blocks.begin()), x, y);
}

void Board::MoveBlock(int blockIndex, int dir, int amount) {
  CheckIndex(blockIndex, "MoveBlock Direction");
  const Block& block = blocks[blockIndex];
  const Pos first = block.First();
  if (block.isVertical) {
    MoveBlockTo(blockIndex, first.x, first.y + dir * amount);
  } else {
    MoveBlockTo(blockIndex, first.x + dir * amount, first.y);
  }
}

// Counts from the block's leading end until a taken cell or the edge, as IsCellEmpty is false off
// the board. A horizontal block on x 1 and 2 with another at x 5 has an `amount` of 2 to the
// right.
bool Board::CanMoveBlock(int blockIndex, int dir, int& amount) const {
  CheckIndex(blockIndex, "MoveBlock Direction");
  const Block& block = blocks[blockIndex];
  const Pos step = block.isVertical ? Pos{0, dir} : Pos{dir, 0};
  Pos pos = dir > 0 ? block.Last() : block.First();
  amount = 0;
  for (pos = {pos.x + step.x, pos.y + step.y}; IsCellEmpty(pos.x, pos.y); pos = {pos.x + step.x, pos.y + step.y}) {
    ++amount;
  }
  return amount > 0;
}

bool Board::IsCellEmpty(int x, int y) const { return IsOnBoard(x, y) && cells[y][x].blockId.empty(); }

// A row with the ids 5, 5, none, 0, 0, 2 reads "AA_##B" when 0 is the marked block and no letter
// was given before. The board needs at least one block, or `at(0)` throws. The result refers to a
// buffer that the next call overwrites, so copy it to keep it.
const std::string& Board::GetBoardState() {
  // Ids in use are few; a small table of (id, letter) pairs beats a map at this size.
  std::vector<std::pair<const std::string*, char>> letters;
  char next = 'A';
  const std::string& marked = blocks.at(0).blockId;
  for (int y = 0; y < boardSize; ++y) {
    for (int x = 0; x < boardSize; ++x) {
      const std::string& id = cells[y][x].blockId;
      char& out = state[x + y * boardSize];
      if (id.empty()) {
        out = '_';
      } else if (id == marked) {
        out = '#';
      } else {
        const auto known = std::ranges::find_if(letters, [&id](const auto& entry) { return *entry.first == id; });
        if (known != letters.end()) {
          out = known->second;
        } else {
          letters.emplace_back(&id, next);
          out = next++;
        }
      }
    }
  }
  return state;
}

// Ids and the id counter carry over, so recorded moves still name the right blocks and a block
// added later gets an unused id. `state` is not copied: it stays all free until GetBoardState runs
// on the copy.
Board Board::Copy() const {
  Board copy;
  copy.Initialize(boardSize);
  copy.globalBlockId = globalBlockId;
  copy.cellMarker = cellMarker;
  for (int y = 0; y < boardSize; ++y) {
    for (int x = 0; x < boardSize; ++x) copy.cells[y][x] = cells[y][x].Copy();
  }
  for (const Block& block : blocks) copy.blocks.push_back(block.Copy());
  for (const Move& move : movesMade) copy.movesMade.push_back(move.Copy());
  return copy;
}

// Rows go from the top down, the reverse of GetBoardState, because row 0 is the bottom one. A
// non-empty `text` becomes a line above the picture.
std::string Board::Picture(std::string text, bool markers) const {
  std::map<int, char> letters;
  const std::string marked = blocks.empty() ? std::string() : blocks[0].blockId;
  for (int y = boardSize - 1; y >= 0; --y) {
    if (!text.empty()) text += '\n';
    for (int x = 0; x < boardSize; ++x) {
      const Cell& cell = cells[y][x];
      if (markers) {
        // A cell is marked when either marker equals the current cellMarker, so marks with another
        // number do not show.
        text += cell.vMarker == cellMarker || cell.hMarker == cellMarker ? 'X' : '_';
      } else if (cell.blockId.empty()) {
        text += '_';
      } else if (cell.blockId == marked) {
        text += '#';
      } else {
        // The letter is worked out before the entry goes in, so the first block met gets 'A'.
        // `std::stoi` can read the id because AddBlock makes it from a counter.
        const auto [entry, added] = letters.try_emplace(std::stoi(cell.blockId), 'A' + letters.size());
        text += entry->second;
      }
    }
  }
  return text;
}

void Board::Print(const std::string& header) const { Log::Info(Picture(header, false)); }

void Board::PrintMarkedCells() const { Log::Info(Picture({}, true)); }

}  // namespace zen::block_escape

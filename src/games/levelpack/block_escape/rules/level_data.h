#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "games/levelpack/block_escape/rules/search/board.h"
#include "games/levelpack/packs/catalogue.h"
#include "games/levelpack/packs/level_text.h"

namespace zen::block_escape {

/// A level text that cannot be played: too few fields, a field that is no number, a block off the board.
using LevelDataError = levelpack::LevelDataError;

/// A shipped level, parsed:
/// `timestamp;n;blockCount;{x;y;size;True|False}…;moveCount;{blockIndex;x;y}…`, row 0 at the bottom, True for a
/// vertical block. Block 0 is the marked block, horizontal; the moves are the solution, block 0's escape last.
struct ParsedLevel {
  struct Block {
    Pos pos;
    int size = 0;
    bool isVertical = false;

    /// The cells it covers with its first cell at `first`.
    std::vector<Pos> CellsAt(Pos first) const;
  };
  struct Move {
    int blockIndex = 0;
    Pos pos;
  };

  std::string timestamp;
  int gridSize = 0;
  std::vector<Block> blocks;
  std::vector<Move> movesToComplete;

  /// Whether the block fits on the board with its first cell at `first`, on the line that it slides along.
  bool IsPlaceOfBlock(int blockIndex, Pos first) const;
};

/// Throws LevelDataError, naming the field, for a text that cannot be played.
ParsedLevel ParseLevelText(std::string_view text);
/// The text of a level; what `ParseLevelText` reads back.
std::string LevelText(const ParsedLevel& level);

/// One level of a pack. Its text is read and parsed on the first look at any of its parsed members; a text that
/// does not parse is logged and throws LevelDataError, at every look.
class LevelData : public levelpack::PackLevel<LevelData, ParsedLevel, &ParseLevelText> {
 public:
  using PackLevel::PackLevel;

  const std::string& Timestamp() const { return Parsed().timestamp; }
  int GridSize() const { return Parsed().gridSize; }
  const std::vector<ParsedLevel::Block>& Blocks() const { return Parsed().blocks; }
  const std::vector<ParsedLevel::Move>& MovesToComplete() const { return Parsed().movesToComplete; }
};

}  // namespace zen::block_escape

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json_codec.h"
#include "games/levelpack/block_escape/rules/level_data.h"
#include "games/levelpack/block_escape/rules/search/board.h"

namespace zen::block_escape {

/// The progress of a started level, kept when the player leaves it.
struct LevelSaveData {
  struct Undo {
    int blockIndex = 0;
    /// Where the block's first cell stood before the move.
    Pos blockPosition;
    int movesMade = 0;
    int lastMovedBlockIndex = 0;

    void Fields(auto& field) {
      field("i", blockIndex);
      field("x", blockPosition.x);
      field("y", blockPosition.y);
      field("moves_made", movesMade);
      field("last_index", lastMovedBlockIndex);
    }
  };

  /// The level's timestamp when the save was made.
  std::string timestamp;
  /// The first cell of every block, in block order.
  std::vector<Pos> blockPositions;
  bool hintUsed = false;
  int nextHintMoveIndex = 0;
  int movesMade = 0;
  /// -1 for none.
  int lastMovedBlockIndex = 0;
  /// Oldest first.
  std::vector<Undo> undos;
  /// Seconds played.
  float time = 0;
  /// 1 when made, and one more for each reset.
  int resetUsedCounter = 0;

  /// A new save of the level, its blocks where the level puts them.
  static LevelSaveData New(const LevelData& level);
  /// A stored save; none, with a line in the log, when it does not read. Missing members read as 0, false, no
  /// text or none.
  static std::optional<LevelSaveData> Load(const Json& saved);
  Json Save() const;

  /// Whether it can stand on the level: a position for every block, each on the board and on its own line, none on
  /// another, and an undo stack and hint index that do the same. Logs why not.
  bool Fits(const LevelData& level) const;

  /// Back to the level's start: moves, undos, time and hint progress go; `hintUsed` stays.
  void Reset(const LevelData& level);
  /// False, changing nothing, when the block is already there. Moves of one block in a row count as one.
  bool MoveBlock(int blockIndex, Pos pos);
  /// Takes back the last move: the block and where it went back to. False, with -1 and (0, 0), when there is none.
  bool UndoMove(int& blockIndex, Pos& pos);

  void Fields(auto& field) {
    field("timestamp", timestamp);
    field("block_positions", blockPositions);
    field("hint_used", hintUsed);
    field("hint_index", nextHintMoveIndex);
    field("moves_made", movesMade);
    field("last_index", lastMovedBlockIndex);
    field("undos", undos);
    field("time", time);
    field("reset_used_counter", resetUsedCounter);
  }
};

}  // namespace zen::block_escape

/*
 * Keeps the state of a started level: where its blocks stand, the move count and the undo stack.
 * New builds on Reset, and MoveBlock pushes the entries that UndoMove pops. Load only reads the
 * JSON, so Fits has to pass before a loaded save is played on a level.
 */
#include "games/levelpack/block_escape/rules/level_save_data.h"

#include <set>
#include <utility>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace zen::block_escape {

LevelSaveData LevelSaveData::New(const LevelData& level) {
  LevelSaveData save;
  save.timestamp = level.Timestamp();
  // Raises the counter from 0 to 1 and sets the last moved block to -1, which the member defaults
  // do not.
  save.Reset(level);
  return save;
}

std::optional<LevelSaveData> LevelSaveData::Load(const Json& saved) {
  try {
    return FromJson<LevelSaveData>(saved);
  } catch (const JsonError& error) {
    Log::Error("[GameManager] A level save does not read: {}", error.what());
    return std::nullopt;
  }
}

Json LevelSaveData::Save() const { return ToJson(*this); }

bool LevelSaveData::Fits(const LevelData& level) const {
  const ParsedLevel& parsed = level.Parsed();
  const int blockCount = static_cast<int>(parsed.blocks.size());
  const auto refuse = [&level](std::string_view why) {
    Log::Error("[GameManager] The save of level {} does not fit it: {}", level.Id(), why);
    return false;
  };
  // Comes first because the loop below indexes blockPositions by the level's block count.
  if (static_cast<int>(blockPositions.size()) != blockCount) return refuse("another number of blocks");
  std::set<std::pair<int, int>> taken;
  for (int index = 0; index < blockCount; ++index) {
    if (!parsed.IsPlaceOfBlock(index, blockPositions[index])) return refuse("a block off its line");
    for (const Pos cell : parsed.blocks[index].CellsAt(blockPositions[index])) {
      if (!taken.emplace(cell.x, cell.y).second) return refuse("two blocks on one cell");
    }
  }
  for (const Undo& undo : undos) {
    if (!parsed.IsPlaceOfBlock(undo.blockIndex, undo.blockPosition)) return refuse("an undo off the board");
    if (undo.lastMovedBlockIndex < -1 || undo.lastMovedBlockIndex >= blockCount || undo.movesMade < 0) {
      return refuse("an undo of no block");
    }
  }
  if (lastMovedBlockIndex < -1 || lastMovedBlockIndex >= blockCount) return refuse("the last block is no block");
  // The number of moves itself is allowed, one past the last: a solution of 5 moves takes 0 to 5.
  if (nextHintMoveIndex < 0 || nextHintMoveIndex > static_cast<int>(parsed.movesToComplete.size())) {
    return refuse("the hint is past the solution");
  }
  if (movesMade < 0) return refuse("a move count below 0");
  return true;
}

void LevelSaveData::Reset(const LevelData& level) {
  ++resetUsedCounter;
  nextHintMoveIndex = 0;
  movesMade = 0;
  lastMovedBlockIndex = -1;
  time = 0;
  undos.clear();
  blockPositions.clear();
  for (const auto& block : level.Blocks()) blockPositions.push_back(block.pos);
}

// Does not look for other blocks in the way. The undo entry is pushed before anything changes, so
// it holds the old place, count and last block. With 3 moves made and block 2 moved last, sliding
// block 2 again leaves 3, while sliding block 0 gives 4.
bool LevelSaveData::MoveBlock(int blockIndex, Pos pos) {
  Pos& place = blockPositions.at(blockIndex);
  if (place == pos) return false;
  undos.push_back({blockIndex, place, movesMade, lastMovedBlockIndex});
  place = pos;
  if (blockIndex != lastMovedBlockIndex) ++movesMade;
  lastMovedBlockIndex = blockIndex;
  return true;
}

// Each slide is taken back by itself, even where several counted as one move. Block 1 slid twice
// from the start counts 1; the first undo leaves 1, the second gives 0 and no last block.
bool LevelSaveData::UndoMove(int& blockIndex, Pos& pos) {
  if (undos.empty()) {
    blockIndex = -1;
    pos = {};
    return false;
  }
  const Undo undo = undos.back();
  undos.pop_back();
  blockPositions.at(undo.blockIndex) = undo.blockPosition;
  movesMade = undo.movesMade;
  lastMovedBlockIndex = undo.lastMovedBlockIndex;
  blockIndex = undo.blockIndex;
  pos = undo.blockPosition;
  return true;
}

}  // namespace zen::block_escape

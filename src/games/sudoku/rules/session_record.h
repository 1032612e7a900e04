#pragma once

#include "games/sudoku/rules/data_game.h"
#include "games/sudoku/rules/level_choice.h"

namespace zen::Sudoku {

/// No count or time of a real game comes near this, and one within it can grow without overflowing.
inline constexpr int kLargestCount = 1'000'000'000;

/// All that is read back of a stored game.
struct SessionRecord {
  LevelId level;
  DataGame board;
  float gameTime = 0;
  int mistakes = 0, maxMistakesLimit = 0, mistakesTotal = 0;
  int hintsUsed = 0, undosUsed = 0, eraseUsed = 0;
  bool mistakeLimitMode = false, autocheckForMistakes = false;
  bool paused = false, ended = false;
  /// 0 stands for the usual number of givens at that difficulty.
  int readOnlyBlocksCount = 0;

  /// Whether a game can be played from it.
  bool IsSound() const;

  void Fields(auto& field) {
    field("LevelIndex", level.index);
    field("Difficulty", level.difficulty);
    field("SavedGame", board);
    field("GameTime", gameTime);
    field("Mistakes", mistakes);
    field("MaxMistakesLimit", maxMistakesLimit);
    field("MistakesTotal", mistakesTotal);
    field("HintsUsed", hintsUsed);
    field("UndosUsed", undosUsed);
    field("EraseUsed", eraseUsed);
    field("MistakeLimitMode", mistakeLimitMode);
    field("AutocheckForMistakes", autocheckForMistakes);
    field("IsGamePaused", paused);
    field("IsGameEnded", ended);
    field("ReadOnlyBlocksCount", readOnlyBlocksCount);
  }
};

}  // namespace zen::Sudoku

/*
 * Works out a session's progress and builds the form in which it is stored. That form is the
 * record with the settings that really apply, and the derived values beside it; a daily game adds
 * its day.
 */
#include "games/sudoku/model/game_session.h"

#include "engine/core/json.h"

namespace zen::Sudoku {

void GameSession::SetMistakeLimitMode(bool enabled) {
  Change(record_.mistakeLimitMode, enabled);
  SettingsUpdated.Raise();
}

void GameSession::SetAutocheckForMistakes(bool enabled) {
  Change(record_.autocheckForMistakes, enabled);
  SettingsUpdated.Raise();
}

int GameSession::ReadOnlyBlocksCount() const {
  // Zero stands for a record without a count, and the difficulty's usual number is used instead.
  return record_.readOnlyBlocksCount != 0 ? record_.readOnlyBlocksCount : LevelsInfo::GivenCount(Difficulty());
}

float GameSession::GameProgress() const {
  const int givens = ReadOnlyBlocksCount();
  // With 81 cells, 31 givens and 56 solved this is 25 / 50 = 0.5. One cell short gives 49 / 50 =
  // 0.98, still below the bound in IsSolved.
  return static_cast<float>(BlocksSolved() - givens) / static_cast<float>(TotalBlocksCount - givens);
}

namespace {

/// The record as the session sees it, and what the session makes of it: written at every digit, in one pass.
struct StoredSession {
  SessionRecord record;
  std::string guid;
  bool isDailyChallenge = false, isGameStarted = false;
  int blocksSolved = 0;
  float gameProgress = 0;

  void Fields(auto& field) {
    record.Fields(field);
    field("GUID", guid);
    field("IsDailyChallenge", isDailyChallenge);
    field("IsGameStarted", isGameStarted);
    field("BlocksSolved", blocksSolved);
    field("GameProgress", gameProgress);
  }
};

}  // namespace

Json GameSession::StoredForm() const {
  StoredSession stored{.record = record_,
                       .guid = GUID(),
                       .isDailyChallenge = IsDailyChallenge(),
                       .isGameStarted = IsGameStarted(),
                       .blocksSolved = BlocksSolved(),
                       .gameProgress = GameProgress()};
  // The virtual getters are asked here, so an easy plain game is stored with the limit off and a
  // daily one with both options on.
  stored.record.mistakeLimitMode = MistakeLimitMode();
  stored.record.autocheckForMistakes = AutocheckForMistakes();
  stored.record.readOnlyBlocksCount = ReadOnlyBlocksCount();
  return ToJson(stored);
}

Json DailyChallengeGameSession::StoredForm() const {
  Json form = GameSession::StoredForm();
  form["DailyChallengeDay"] = ToJson(day_);
  return form;
}

}  // namespace zen::Sudoku

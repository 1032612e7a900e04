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
  return record_.readOnlyBlocksCount != 0 ? record_.readOnlyBlocksCount : LevelsInfo::GivenCount(Difficulty());
}

float GameSession::GameProgress() const {
  const int givens = ReadOnlyBlocksCount();
  return static_cast<float>(BlocksSolved() - givens) / static_cast<float>(TotalBlocksCount - givens);
}

Json GameSession::StoredForm() const {
  Json form = ToJson(record_);
  form["MistakeLimitMode"] = MistakeLimitMode();
  form["AutocheckForMistakes"] = AutocheckForMistakes();
  form["ReadOnlyBlocksCount"] = ReadOnlyBlocksCount();
  form["GUID"] = GUID();
  form["IsDailyChallenge"] = IsDailyChallenge();
  form["IsGameStarted"] = IsGameStarted();
  form["BlocksSolved"] = BlocksSolved();
  form["GameProgress"] = ToJson(GameProgress());
  return form;
}

Json DailyChallengeGameSession::StoredForm() const {
  Json form = GameSession::StoredForm();
  form["DailyChallengeDay"] = ToJson(day_);
  return form;
}

}  // namespace zen::Sudoku

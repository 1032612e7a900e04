#pragma once

#include <string>
#include <utility>

#include "engine/core/date_time.h"
#include "engine/core/guid.h"
#include "engine/core/json_text.h"
#include "engine/core/signal.h"
#include "games/sudoku/rules/session_record.h"

namespace zen::Sudoku {

class DailyChallengeGameSession;

/// One game in play. It is shared by `std::shared_ptr`; the session manager saves the active one at each `Changed`.
class GameSession {
 public:
  GameSession(GameDifficulty difficulty, int levelIndex) : GameSession({.level = {difficulty, levelIndex}}) {}
  explicit GameSession(SessionRecord record) : record_(std::move(record)) {}
  virtual ~GameSession() = default;

  /// Drawn anew whenever the game is loaded.
  const std::string& GUID() const { return guid_; }
  int LevelIndex() const { return record_.level.index; }
  GameDifficulty Difficulty() const { return record_.level.difficulty; }
  bool IsDailyChallenge() const { return AsDaily() != nullptr; }
  /// Null for a plain game.
  virtual const DailyChallengeGameSession* AsDaily() const { return nullptr; }

  const DataGame& SavedGame() const { return record_.board; }
  void SetSavedGame(DataGame board) { Change(record_.board, std::move(board)); }
  /// In seconds.
  float GameTime() const { return record_.gameTime; }
  void SetGameTime(float seconds) { Change(record_.gameTime, seconds); }
  /// Those that count against the limit.
  int Mistakes() const { return record_.mistakes; }
  void SetMistakes(int mistakes) { Change(record_.mistakes, mistakes); }
  int MaxMistakesLimit() const { return record_.maxMistakesLimit; }
  void SetMaxMistakesLimit(int limit) { Change(record_.maxMistakesLimit, limit); }

  /// These four raise nothing, and are saved with the next change.
  int MistakesTotal() const { return record_.mistakesTotal; }
  void SetMistakesTotal(int count) { record_.mistakesTotal = count; }
  int HintsUsed() const { return record_.hintsUsed; }
  void SetHintsUsed(int count) { record_.hintsUsed = count; }
  int UndosUsed() const { return record_.undosUsed; }
  void SetUndosUsed(int count) { record_.undosUsed = count; }
  int EraseUsed() const { return record_.eraseUsed; }
  void SetEraseUsed(int count) { record_.eraseUsed = count; }

  /// An easy game has no limit, whatever was set.
  virtual bool MistakeLimitMode() const { return Difficulty() != GameDifficulty::Easy && record_.mistakeLimitMode; }
  void SetMistakeLimitMode(bool enabled);
  virtual bool AutocheckForMistakes() const { return record_.autocheckForMistakes; }
  void SetAutocheckForMistakes(bool enabled);

  bool IsGameStarted() const { return GameTime() > 0; }
  bool IsGamePaused() const { return record_.paused; }
  void SetIsGamePaused(bool paused) { Change(record_.paused, paused); }
  bool IsGameEnded() const { return record_.ended; }
  void SetIsGameEnded(bool ended) { Change(record_.ended, ended); }

  /// Givens included.
  int BlocksSolved() const { return record_.board.SolvedCount(); }
  /// The givens.
  int ReadOnlyBlocksCount() const;
  /// 0 at the start, and 1 when every cell holds its solution.
  float GameProgress() const;
  /// A stored game may be solved and yet not recorded as won: the app can die in between.
  bool IsSolved() const { return GameProgress() > 0.99f; }

  /// The record, and beside it what follows from it.
  virtual Json StoredForm() const;

  Signal<> Changed;
  /// After `Changed`, when the mistake limit or auto-check was set.
  Signal<> SettingsUpdated;

 private:
  template <class T>
  void Change(T& member, T value) {
    member = std::move(value);
    Changed.Raise();
  }

  std::string guid_ = Guid::New().ToString();
  SessionRecord record_;
};

/// The game of one calendar day. It always limits mistakes and checks each digit.
class DailyChallengeGameSession final : public GameSession {
 public:
  DailyChallengeGameSession(GameDifficulty difficulty, int levelIndex, DateTime day)
      : DailyChallengeGameSession({.level = {difficulty, levelIndex}}, day) {}
  DailyChallengeGameSession(SessionRecord record, DateTime day)
      : GameSession(std::move(record)), day_(day.Date().WithKind(DateKind::Unspecified)) {}

  DateTime DailyChallengeDay() const { return day_; }

  const DailyChallengeGameSession* AsDaily() const override { return this; }
  bool MistakeLimitMode() const override { return true; }
  bool AutocheckForMistakes() const override { return true; }
  Json StoredForm() const override;

 private:
  DateTime day_;
};

}  // namespace zen::Sudoku

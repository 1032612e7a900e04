#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "games/sudoku/model/game_session.h"

namespace zen {
class ZentileSimpleStorage;
}

namespace zen::Sudoku {

class GameSettings;

/// Makes and loads sessions, and writes the active one to its file at every change. Whatever fails to make or load
/// one logs why, gives null or false, and leaves the active session as it was.
class GameSessionManager : public Object {
 public:
  using Session = std::shared_ptr<GameSession>;
  using DailySession = std::shared_ptr<Sudoku::DailyChallengeGameSession>;

  static constexpr char ActiveSimpleSessionKey[] = "ActiveSessions/Simple";
  static constexpr char ActiveDailySessionKeyMask[] = "ActiveSessions/Daily{0}";
  static constexpr char DateFormat[] = "yyyy-MM-dd";

  GameSessionManager(ZentileSimpleStorage& storage, const GameSettings& settings);

  /// Null before the first game.
  const Session& ActiveGameSession() const { return active_; }
  /// The same, when it is a daily challenge.
  DailySession DailyChallengeGameSession() const;

  /// Each of these three makes the new session the active one, in place of the stored one of its kind or day.
  Session CreateSimpleGameSession(GameDifficulty difficulty);
  Session CreateDailyChallengeGameSession(DateTime day);
  Session RestartActiveSession();

  /// A copy of the stored plain game, unless that has ended.
  Session GetLastSimpleSession();
  bool LoadLastSimpleGameSession();

  /// A copy of the day's stored game, ended or not.
  DailySession GetDailyChallengeSession(DateTime day) const;
  bool LoadDailyChallengeGameSession(DateTime day);
  void DeleteDailyChallengeGameSession(DateTime day);

 private:
  /// With a day, the session is that day's challenge.
  Session InitializeSession(LevelId level, std::optional<DateTime> day);
  std::optional<SessionRecord> ReadRecord(const std::string& key) const;
  void Activate(Session session);
  void SaveActiveSession() const;

  ZentileSimpleStorage& storage_;
  const GameSettings& settings_;
  Session active_;
};

}  // namespace zen::Sudoku

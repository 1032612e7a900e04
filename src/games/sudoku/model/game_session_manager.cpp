/*
 * Holds the active session and moves games between memory and storage, with one key for the plain
 * game and one for each daily date. A new game goes from level to record to session, and a stored
 * one is read, checked and wrapped. Both ways pass through Activate, which ties the session's
 * Changed signal to the save, so from then on each change is written without the caller's help.
 */
#include "games/sudoku/model/game_session_manager.h"

#include "engine/core/format.h"
#include "games/sudoku/model/game_settings.h"
#include "games/sudoku/model/legacy_data_storage.h"
#include "games/sudoku/model/levels.h"
#include "games/sudoku/services/sudoku_remote_config.h"
#include "platform/core/logs.h"
#include "shell/storage/zentile_simple_storage.h"

namespace zen::Sudoku {
namespace {

std::string DayText(DateTime day) { return FormatDate(day, GameSessionManager::DateFormat); }

// The date takes the place of {0}, so each day has its own key and the time of day plays no part
// in it.
std::string DailyKey(DateTime day) { return FormatMask(GameSessionManager::ActiveDailySessionKeyMask, DayText(day)); }

std::string Describe(const GameSession& session) {
  const auto* daily = session.AsDaily();
  return fmt::format("{} Level {}{}", EnumName(session.Difficulty()), session.LevelIndex(),
                     daily ? " Date " + DayText(daily->DailyChallengeDay()) : "");
}

}  // namespace

GameSessionManager::GameSessionManager(ZentileSimpleStorage& storage, const GameSettings& settings)
    : storage_(storage), settings_(settings) {
  ProvideLevelResources();
}

GameSessionManager::DailySession GameSessionManager::DailyChallengeGameSession() const {
  // Gives null both for a plain game and for no game at all. The method has the same name as the
  // class, which is why the type needs Sudoku:: in front.
  return std::dynamic_pointer_cast<Sudoku::DailyChallengeGameSession>(active_);
}

GameSessionManager::Session GameSessionManager::CreateSimpleGameSession(GameDifficulty difficulty) {
  const LevelId level = LevelAfter(LastLoadedLevel(difficulty));
  // The level is noted before its board is read, so one that cannot be read is not tried again and
  // again.
  SetLastLoadedLevel(level);
  return InitializeSession(level, std::nullopt);
}

GameSessionManager::Session GameSessionManager::CreateDailyChallengeGameSession(DateTime day) {
  // The level comes from the day, and the counter of plain levels is not moved.
  return InitializeSession(DailyLevel(day), day);
}

GameSessionManager::Session GameSessionManager::RestartActiveSession() {
  if (!active_) {
    Logs::Error("Can not restart Current Game Session because it's null.");
    return nullptr;
  }
  const DailySession daily = DailyChallengeGameSession();
  // Level and day stay the same, but the board is read afresh and the options are taken as they
  // are now.
  return InitializeSession({active_->Difficulty(), active_->LevelIndex()},
                           daily ? std::optional(daily->DailyChallengeDay()) : std::nullopt);
}

GameSessionManager::Session GameSessionManager::GetLastSimpleSession() {
  const auto record = ReadRecord(ActiveSimpleSessionKey);
  const Session session = record ? std::make_shared<GameSession>(*record) : LegacyDataStorage::GetLastSimpleSession();
  // Whatever the legacy store gives is written under the new key, or an empty Json when it gives
  // nothing.
  if (!record) storage_.TrySaveLater(ActiveSimpleSessionKey, session ? session->StoredForm() : Json());
  // An ended game stays in storage and is only kept from the caller.
  return session && !session->IsGameEnded() ? session : nullptr;
}

bool GameSessionManager::LoadLastSimpleGameSession() {
  const Session session = GetLastSimpleSession();
  if (!session) return false;
  Activate(session);
  Logs::Info("Last simple session loaded. {}", Describe(*session));
  return true;
}

GameSessionManager::DailySession GameSessionManager::GetDailyChallengeSession(DateTime day) const {
  const auto record = ReadRecord(DailyKey(day));
  // The day is the one asked for, not the one in the stored form, so the session is saved back
  // under the key it was read from.
  return record ? std::make_shared<Sudoku::DailyChallengeGameSession>(*record, day) : nullptr;
}

bool GameSessionManager::LoadDailyChallengeGameSession(DateTime day) {
  const DailySession session = GetDailyChallengeSession(day);
  if (!session) {
    Logs::Error("Can not load DailyChallenge. Date {} is missing.", DayText(day));
    return false;
  }
  Activate(session);
  Logs::Info("Daily Challenge session loaded. {}", Describe(*session));
  return true;
}

void GameSessionManager::DeleteDailyChallengeGameSession(DateTime day) { storage_.TryDelete(DailyKey(day)); }

GameSessionManager::Session GameSessionManager::InitializeSession(LevelId level, std::optional<DateTime> day) {
  const auto board = ReadLevel(level);
  // Returning before Activate leaves both the active session and the stored game untouched.
  if (!board) return nullptr;

  // The options are copied into the record, so a later change in the settings reaches this game
  // only through the session's own setters.
  const SessionRecord record{.level = level,
                             .board = *board,
                             .maxMistakesLimit = SudokuRemoteConfig::MistakeLimitCount(),
                             .mistakeLimitMode = settings_.MistakeLimitMode(),
                             .autocheckForMistakes = settings_.AutocheckForMistakes(),
                             .readOnlyBlocksCount = board->ReadOnlyCount()};
  Activate(day ? std::make_shared<Sudoku::DailyChallengeGameSession>(record, *day)
               : std::make_shared<GameSession>(record));
  // Connecting the signal saves nothing by itself, so the first save is made here. It replaces the
  // stored game under the same key.
  SaveActiveSession();
  Logs::Info("New game session created. {}", Describe(*active_));
  return active_;
}

std::optional<SessionRecord> GameSessionManager::ReadRecord(const std::string& key) const {
  try {
    auto record = FromJson<std::optional<SessionRecord>>(storage_.Load<Json>(key));
    // Throwing the parser's own error type sends broken text and an unplayable record the same
    // way: one log line and no record.
    if (record && !record->IsSound()) throw JsonError("it is no game that can be played");
    return record;
  } catch (const JsonError& error) {
    Logs::Error("Can not read the game session \"{}\": {}", key, error.what());
    return std::nullopt;
  }
}

// The session must not be null, as its signal is used at once; the callers check before they come
// here.
void GameSessionManager::Activate(Session session) {
  // Others may still share the old session. If it stayed connected, its changes would trigger
  // saves of the new one.
  if (active_) active_->Changed.Disconnect(*this);
  active_ = std::move(session);
  active_->Changed.Connect(*this, &GameSessionManager::SaveActiveSession);
}

void GameSessionManager::SaveActiveSession() const {
  // The kind of session picks the key, so a daily game never overwrites the stored plain one.
  const DailySession daily = DailyChallengeGameSession();
  // At every digit: the disk's part waits for the end of the frame, on a job.
  storage_.TrySaveLater(daily ? DailyKey(daily->DailyChallengeDay()) : ActiveSimpleSessionKey, active_->StoredForm());
}

}  // namespace zen::Sudoku

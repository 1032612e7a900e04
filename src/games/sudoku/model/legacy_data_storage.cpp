/*
 * Turns preference values and one older stored record into today's types. Text goes through
 * `Parse`, which makes empty text, JSON null and malformed JSON all come out as no value, so
 * callers test one optional. The last game is put together from a board text and loose preference
 * values, and is handed on only if the resulting record is sound.
 */
#include "games/sudoku/model/legacy_data_storage.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/text.h"
#include "games/sudoku/model/levels.h"
#include "games/sudoku/services/sudoku_remote_config.h"
#include "platform/core/logs.h"
#include "platform/core/prefs_ex.h"
#include "shell/storage/zentile_simple_storage.h"

namespace zen::Sudoku::LegacyDataStorage {
namespace {

using PrefsEx::GetBool;

/// By their numbers.
constexpr std::array kThemeNames{"Classic", "Mainframe", "Dark", "Sepia", "1982", "Newspaper", "Holiday", "Wood"};
// An index into `kThemeNames`, counted from 0, so 7 is "Wood". It applies only when no number is
// stored.
constexpr int kDefaultTheme = 7;

struct DailyChallengesProgressDataLegacy {
  std::vector<DateTime> completedDays, daysInProgress;

  void Fields(auto& field) {
    field("completedDays", completedDays);
    field("daysInProgress", daysInProgress);
  }
};

// The optional inside `FromJsonText` lets a JSON null come back as no value rather than as an
// error.
template <class T>
std::optional<T> Parse(std::string_view key, std::string_view text) {
  if (text.empty()) return std::nullopt;
  try {
    return FromJsonText<std::optional<T>>(text);
  } catch (const JsonError& error) {
    Logs::Error("Can not read \"{}\" from legacy place: {}", key, error.what());
    return std::nullopt;
  }
}

std::optional<DataGame> ReadBoard() {
  constexpr char kKey[] = "savedGame";
  std::string text = Slot<Preferences>().GetString(kKey);
  // The older text spells out two keys that `DataBlock::Fields` reads as "e" and "n". Finding
  // "canEdit" marks that form, and text with the short keys passes unchanged.
  if (Contains(text, "canEdit")) text = ReplaceAll(ReplaceAll(text, "canEdit", "e"), "andNum", "n");
  auto board = Parse<DataGame>(kKey, text);
  // Gives locked cells their solution digit, without which `IsWellFormed` would turn the board
  // down. `Prepare` would not do here: it would also mark digits locked during play as givens.
  if (board) board->ShowReadOnlyDigits();
  return board;
}

}  // namespace

std::shared_ptr<GameSession> GetLastSimpleSession() {
  Logs::Info("Trying to load last game from legacy place");
  const auto& preferences = Slot<Preferences>();
  const LevelId level = LastLoadedLevel(static_cast<GameDifficulty>(preferences.GetInt("Difficulty")));
  // Index -1 means that no level was started at this difficulty, so the board is not even read.
  const auto board = level.index == -1 ? std::nullopt : ReadBoard();
  if (!board) {
    Logs::Info("Load last game from legacy place failed: no active game found.");
    return nullptr;
  }

  const SessionRecord record{
      .level = level,
      .board = *board,
      .gameTime = preferences.GetFloat("GameTime"),
      .mistakes = preferences.GetInt("Mistakes"),
      .maxMistakesLimit = SudokuRemoteConfig::MistakeLimitCount(),
      .mistakeLimitMode = !GetBool("IgnoreMistakeLimitModeOnThisGame", true) && GetBool("MistakesLimitMode", true),
      .autocheckForMistakes = GetBool("AutocheckForMistakes", true),
      .paused = GetBool("isGamePause", true),
      .ended = GetBool("IsGameEnded", true)};
  // Preferences can hold any numbers, so level, board, counts and time are checked together before
  // a session is built on them.
  if (!record.IsSound()) {
    Logs::Error("Load last game from legacy place failed: it is no game that can be played.");
    return nullptr;
  }
  Logs::Info("Last game session was loaded successfully from legacy place{}", record.ended ? ", but it's ended." : ".");
  return std::make_shared<GameSession>(record);
}

GameSettingsData GetGameSettings() {
  return {.TimerEnabled = GetBool("TimerEnabled", true),
          .DisableScreenDimming = GetBool("autoLock", false),
          .MistakeLimitMode = GetBool("MistakesLimitMode", SudokuRemoteConfig::MistakeLimitEnabledByDefault()),
          .AutocheckForMistakes = GetBool("AutocheckForMistakes", true),
          .HighlightDuplicate = GetBool("HighlightDuplicate", true),
          .HighlightIdenticalNumbers = GetBool("HighlightIdenticalNumbers", true),
          .AutoRemoveNotes = GetBool("AutoRemoveNotes", true)};
}

std::string GetThemeName() {
  const int number = Slot<Preferences>().GetInt("ThemeManager_CurrentTheme", kDefaultTheme);
  // A stored number outside 0 to 7, such as 8 or -1, gives the first name, not the default theme.
  return number >= 0 && number < std::ssize(kThemeNames) ? kThemeNames[number] : kThemeNames.front();
}

std::optional<StatsContainer> GetStats() {
  auto stats = Parse<StatsContainer>(kStatsKey, Slot<Preferences>().GetString(kStatsKey));
  if (!stats) return std::nullopt;
  // Keeps games played from falling below games completed: 9 played and 12 completed become 12
  // played.
  for (auto& entry : stats->difficulties) entry.GamesPlayed = std::max(entry.GamesPlayed, entry.GamesCompleted);
  return stats;
}

DailyChallengesProgressData GetDailyChallengesProgress(const ZentileSimpleStorage& storage, std::string_view key) {
  const auto older = storage.Load<DailyChallengesProgressDataLegacy>(key);
  DailyChallengesProgressData progress;
  for (const DateTime day : older.completedDays) progress.SetState(day, DayState::Passed);
  for (const DateTime day : older.daysInProgress) {
    // Passed days were entered first, so a day that stands in both lists stays passed.
    if (progress.StateOf(day) == DayState::None) progress.SetState(day, DayState::InProgress);
  }
  return progress;
}

}  // namespace zen::Sudoku::LegacyDataStorage

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "datakit/value_observed.h"
#include "engine/core/date_time.h"
#include "engine/core/task.h"
#include "games/block_puzzle/meta/daily_progress.h"
#include "games/block_puzzle/rules/daily_challenge_rules.h"
#include "games/block_puzzle/rules/game_logic.h"
#include "platform/core/manager_singleton.h"

namespace zen::BlockPuzzle {

/// The challenge of one calendar day: a star-collecting game whose parameters follow from the date alone.
struct DailyChallenge {
  DateTime Date;
  std::int64_t Id = 0;
  GameLogic::GameInfo Info;
};

/// What a daily win writes beside the board: the day's record, the month's count and the gem events.
class DailyChallengeRecords : public IDailyChallengeRecords {
 public:
  bool CompleteChallenge(int id) override;
  MonthGems CountMonthWin() override;
  void LogEvent(std::string_view name) override;
};

/// Today's challenge, cached, and the month sets that the calendar shows.
class DailyChallengeManager : public ManagerSingleton<DailyChallengeManager> {
 public:
  static constexpr std::string_view DateFormat = "yyyy-MM-dd";
  enum class StorageCache { GetOnce = 0, HardRefresh = 1, LazyRefresh = 2, Storaged = 3 };

  struct MonthSet {
    DateTime MonthDate;
    std::vector<DailyChallenge> DailyChallenges;
  };

  virtual Task<std::optional<MonthSet>> GetMonthDailySet(DateTime date, StorageCache cache) = 0;

  /// The challenge of today's local date; `reset` builds it anew.
  Task<std::optional<DailyChallenge>> GetTodayChallenge(bool reset);
  Task<DailyChallengesProgressHolder*> GetTodayProgress();
  Task<> RefreshTodayChallenge();

  std::optional<DailyChallenge> TodayChallenge;
  BoolObserved TodayChallengeIsFinish{false};
};

class KerrowaDailyChallengeManager : public DailyChallengeManager {
 public:
  static KerrowaDailyChallengeManager& Instance();

  static std::int64_t GetIdByDate(DateTime date) { return DayIdByDate(date); }
  static std::int64_t GetMonthIdByDate(DateTime date) { return MonthIdByDate(date); }

  static DailyChallenge GetChallengeByDate(DateTime date);
  static DailyChallengesProgressHolder& GetProgressByDate(DateTime date);
  static MonthChallengeProgressHolder& GetMonthProgressByDate(DateTime date);
  /// The tiny, small, medium and large gems' thresholds.
  static std::array<int, MonthChallengeProgress::kGemCount> MonthGemsTargets();
  /// Whether today's challenge is still to be won.
  static bool GameAvailableToday();
  /// Counts a finished classic game of this UTC day.
  static void ClassicGameFinished();
  /// Whether the end of a classic game offers today's challenge.
  static bool ShowDCButtonOnEndGame();
  /// Clears the present month's record and the days back to the install, at most 60 of them.
  static Task<> ClearProgresses();

  Task<std::optional<MonthSet>> GetMonthDailySet(DateTime date, StorageCache cache) override;

  /// The language table of the daily and collection screens.
  static constexpr std::string_view kTextTable = "block_puzzle_meta";

 protected:
  void OnCreate() override;
};

}  // namespace zen::BlockPuzzle

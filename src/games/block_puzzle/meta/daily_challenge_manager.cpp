/*
 * Builds the daily challenges from their dates and keeps track of how they and the classic games
 * went. The id derived from a date is both the key of the day's progress record and the seed of
 * its game, so the month's set is computed here instead of being fetched. The base manager caches
 * today's challenge and publishes whether it is finished, while the records object handed to the
 * game logic writes wins back to the user data. Counts of classic games live in the preferences
 * and decide when the end screen offers the challenge.
 */
#include "games/block_puzzle/meta/daily_challenge_manager.h"

#include <exception>
#include <utility>

#include "datakit/prefs_value.h"
#include "engine/core/log.h"
#include "engine/core/rounding.h"
#include "engine/core/runtime.h"
#include "engine/system/languages.h"
#include "games/block_puzzle/meta/kerrowa_analytics.h"
#include "games/block_puzzle/meta/language_manager.h"
#include "games/block_puzzle/meta/user_data_manager.h"
#include "games/block_puzzle/rules/kerrowa_config.h"
#include "platform/core/sdk.h"
#include "platform/core/sdk_stats.h"

namespace zen::BlockPuzzle {
namespace {

constexpr int kDaysCleared = 60;

PrefsValue<int> ClassicGamesPlayedToday() { return {"number_of_classic_games_played_today", 0}; }
// The default lies two days back, so the first finished game finds a different day and starts its
// count from 0.
PrefsValue<DateTime> LastClassicGameDate() { return {"last_classic_game_date", DateTime::Now().AddDays(-2)}; }

}  // namespace

// Returns true only for the first completion of a day. The old flag has to be read before the
// change, which sets it in any case.
bool DailyChallengeRecords::CompleteChallenge(int id) {
  auto& holder = KerrowaUserDataManager::Instance().GetDailyProgress(id);
  const auto record = holder.GetDataValue();
  const bool wasCompleted = record && record->Completed;
  holder.ChangeDataValue([](DailyChallengeProgress& progress) { progress.Completed = true; }, true);
  return !wasCompleted;
}

IDailyChallengeRecords::MonthGems DailyChallengeRecords::CountMonthWin() {
  auto& holder = KerrowaDailyChallengeManager::GetMonthProgressByDate(DateTime::Today());
  MonthGems gems;
  // The change fills the local `gems` by reference, so it must have run by the time the result is
  // returned.
  holder.ChangeDataValue(
      [&gems](MonthChallengeProgress& month) {
        gems.before = month.Gems;
        // The gems are calculated from the collected count, so the count has to be raised first.
        month.Collected = month.GetCollected() + 1;
        month.Gems = month.GetCalculatedGems();
        gems.after = month.Gems;
      },
      false);
  return gems;
}

void DailyChallengeRecords::LogEvent(std::string_view name) { KerrowaAnalytics::LogEvent(name); }

// Answers from the cached challenge when there is one; a call with `reset` is needed to move on to
// a new day. The result is empty when there is no month set or when none of its dates is today.
Task<std::optional<DailyChallenge>> DailyChallengeManager::GetTodayChallenge(bool reset) {
  if (reset) TodayChallenge.reset();
  if (TodayChallenge) co_return TodayChallenge;
  const DateTime today = DateTime::Today();
  const std::optional<MonthSet> set = co_await GetMonthDailySet(today, StorageCache::HardRefresh);
  if (!set) co_return std::nullopt;
  for (const DailyChallenge& challenge : set->DailyChallenges) {
    if (challenge.Date == today) {
      TodayChallenge = challenge;
      break;
    }
  }
  co_return TodayChallenge;
}

Task<DailyChallengesProgressHolder*> DailyChallengeManager::GetTodayProgress() {
  const auto challenge = co_await GetTodayChallenge(false);
  if (!challenge) co_return nullptr;
  co_return &KerrowaUserDataManager::Instance().GetDailyProgress(challenge->Id);
}

Task<> DailyChallengeManager::RefreshTodayChallenge() {
  try {
    // The reset comes first, so that GetTodayProgress below finds the fresh challenge in the cache
    // and does not build the month again.
    if (!co_await GetTodayChallenge(true)) {
      Log::Info("!!! RefreshTodayChallenge got NULL!\n");
      co_return;
    }
    DailyChallengesProgressHolder* holder = co_await GetTodayProgress();
    if (!holder) co_return;
    co_await holder->RefreshData();
    const auto record = holder->GetDataValue();
    // A missing record counts as unfinished. If a step before this one throws or finds nothing,
    // the published value stays as it was.
    TodayChallengeIsFinish.SetValue(record && record->Completed);
  } catch (const std::exception& error) {
    Log::Error("ERROR RefreshTodayChallengeFinish: {}", error.what());
  }
}

void KerrowaDailyChallengeManager::OnCreate() {
  DailyChallengeManager::OnCreate();
  Slot<Languages>().LoadTable(std::string(kTextTable));
  // The player's language holds before the first screen writes a word.
  LanguageManager::InitLanguageIfNeed();
}

KerrowaDailyChallengeManager& KerrowaDailyChallengeManager::Instance() {
  const Ref<DailyChallengeManager> instance = DailyChallengeManager::Instance();
  if (!instance) throw MissingObjectError("The scene has no daily challenge manager");
  // The cast is to a reference, so a manager of another type in the scene raises std::bad_cast
  // instead of giving null.
  return dynamic_cast<KerrowaDailyChallengeManager&>(*instance);
}

DailyChallenge KerrowaDailyChallengeManager::GetChallengeByDate(DateTime date) {
  const std::int64_t id = DayIdByDate(date);
  // The 64-bit id is narrowed to int here and for the seed, so day ids have to fit in an int.
  const ModeGameParams params(static_cast<int>(id));
  return {.Date = date,
          .Id = id,
          .Info = {.Mode = GameLogic::Mode::StarCollect,
                   .Seed = static_cast<int>(id),
                   .GameLogicComponentsProvider = std::make_shared<DailyChallengeLogicProvider>(
                       params, std::make_shared<DailyChallengeRecords>())}};
}

DailyChallengesProgressHolder& KerrowaDailyChallengeManager::GetProgressByDate(DateTime date) {
  return KerrowaUserDataManager::Instance().GetDailyProgress(DayIdByDate(date), false);
}

MonthChallengeProgressHolder& KerrowaDailyChallengeManager::GetMonthProgressByDate(DateTime date) {
  return KerrowaUserDataManager::Instance().GetMonthProgress(MonthIdByDate(date), false);
}

std::array<int, MonthChallengeProgress::kGemCount> KerrowaDailyChallengeManager::MonthGemsTargets() {
  return MonthChallengeProgress::Thresholds();
}

bool KerrowaDailyChallengeManager::GameAvailableToday() {
  const auto record = GetProgressByDate(DateTime::Today()).GetDataValue();
  // A day without a record has not been played yet and is available.
  return !record || !record->Completed;
}

void KerrowaDailyChallengeManager::ClassicGameFinished() {
  // The day of this counter is the UTC one, unlike the challenges, which go by local dates.
  const DateTime today = DateTime::UtcNow().Date();
  // The count is reset when the first game of a new day ends, not at midnight: after 4 games
  // yesterday it goes to 0 here and to 1 below. The stored date must be updated last, or the
  // comparison would always find the same day.
  if (today != LastClassicGameDate().Value().Date()) ClassicGamesPlayedToday().SetValue(0);
  ClassicGamesPlayedToday().SetValue(AddClamped(ClassicGamesPlayedToday().Value(), 1));
  LastClassicGameDate().SetValue(today);
}

bool KerrowaDailyChallengeManager::ShowDCButtonOnEndGame() {
  if (!GameAvailableToday()) return false;
  const int played = ClassicGamesPlayedToday().Value();
  const int after = KerrowaConfig::DCGamesToSurfaceOnEndScreen();
  // With a setting of 3, the persistent variant shows the button once 4 or more games are counted,
  // and the other one only while the count is exactly 3.
  return KerrowaConfig::DCPersistOnConsecutiveGameEnd() ? played > after : played == after;
}

Task<> KerrowaDailyChallengeManager::ClearProgresses() {
  const DateTime today = DateTime::Today();
  // A day counts from its local midnight: the install's own day is cleared too.
  const DateTime installDay = SDK::Stats().InstallDate().ToLocal().Date();
  co_await GetMonthProgressByDate(today).ChangeDataValue(
      [](MonthChallengeProgress& month) {
        month.Collected = 0;
        month.Gems = 0;
      },
      false);
  // Goes back from today over at most 60 days, one awaited change after another.
  for (int back = 0; back < kDaysCleared; ++back) {
    const DateTime date = today.AddDays(-back);
    // Days before the install are skipped: installed on 10 May, a call on 12 May clears the 12th,
    // 11th and 10th and stops at the 9th. Today is cleared even if the install date lies later.
    if (date != today && installDay > date) break;
    co_await GetProgressByDate(date).ChangeDataValue(
        [](DailyChallengeProgress& day) {
          day.State = nullptr;
          day.Completed = false;
        },
        false);
  }
}

// The cache mode has no effect, because the set is computed from the date. The result always holds
// a set, with one challenge for each day of the month.
Task<std::optional<DailyChallengeManager::MonthSet>> KerrowaDailyChallengeManager::GetMonthDailySet(
    DateTime date, StorageCache /*cache*/) {
  const DateTime first = date.FirstOfMonth();
  MonthSet set{.MonthDate = first};
  const int days = DateTime::DaysInMonth(first.Year(), first.Month());
  // `day` is an offset from the 1st, so a month of 30 days uses 0 to 29.
  for (int day = 0; day < days; ++day) set.DailyChallenges.push_back(GetChallengeByDate(first.AddDays(day)));
  co_return set;
}

}  // namespace zen::BlockPuzzle

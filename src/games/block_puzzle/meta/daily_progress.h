#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "datakit/data_syncronize_holder.h"
#include "engine/core/date_time.h"
#include "games/block_puzzle/rules/game_state_blocks.h"

namespace zen::BlockPuzzle {

/// A day as (year − 2000) × 10000 + month × 100 + day, from the date's own calendar fields.
std::int64_t DayIdByDate(DateTime date);
/// A month as (year − 2000) × 100 + month.
std::int64_t MonthIdByDate(DateTime date);
/// The first day of a month id.
DateTime DateByMonthId(std::int64_t id);

/// The outcome of one day's challenge.
struct DailyChallengeProgress {
  static constexpr std::string_view kStoredName = "Kerrowa.DailyChallengeProgress";

  std::int64_t Id = 0;
  std::int64_t UpdatedAt = 0;
  bool Completed = false;
  /// The saved board of the day, none until played.
  std::shared_ptr<GameStateBlocks> State;

  bool IsUpdated() const { return false; }
  std::int64_t TimeUpdated() const { return UpdatedAt; }
  void Drop() {
    State = nullptr;
    Completed = false;
  }

  void Fields(auto& field) {
    field("id", Id);
    field("updated_at", UpdatedAt);
    field("completed", Completed);
    field("state", State);
  }
};

/// The daily wins of one month and the gems that they earned.
struct MonthChallengeProgress {
  static constexpr std::string_view kStoredName = "Kerrowa.MonthChallengeProgress";
  static constexpr int kGemCount = 4;

  std::int64_t ID = 0;
  std::int64_t UpdatedAt = 0;
  int Collected = 0;
  /// How many of the four thresholds the month had reached when it was last stored.
  int Gems = 0;

  bool IsUpdated() const { return isUpdated_; }
  std::int64_t TimeUpdated() const { return UpdatedAt; }

  /// The tiny, small, medium and large gems' counts of wins, as the server sets them.
  static std::array<int, kGemCount> Thresholds();
  /// The wins, after CheckState.
  int GetCollected();
  int GetCalculatedGems() const { return CalculateGems(Collected); }
  /// How many of the thresholds `collected` reaches, in whatever order they stand.
  static int CalculateGems(int collected);
  /// Raises a count that is behind its stored gems to the threshold of those gems; true when it repaired it. A count
  /// is never lowered, so thresholds lowered by the server keep the wins of the past.
  bool CheckState();
  void Drop() {
    Collected = 0;
    Gems = 0;
  }

  void Fields(auto& field) {
    field("id", ID);
    field("updated_at", UpdatedAt);
    field("collected", Collected);
    field("gems", Gems);
  }

 private:
  bool isUpdated_ = false;
};

/// The record of one day. No server keeps it: every submission is taken at once with the time 0.
class DailyChallengesProgressHolder : public DataSyncronizeHolder<DailyChallengeProgress> {
 public:
  explicit DailyChallengesProgressHolder(std::int64_t id);
  ~DailyChallengesProgressHolder() override { Object::Expire(); }

  std::int64_t ID() const { return id_; }
  static std::int64_t GetIdByDate(DateTime date) { return DayIdByDate(date); }

  /// The day's saved board as a stored game of its own, for a game of that day to play and save.
  std::shared_ptr<ICachedValueObserved<GameStateBlocks>> AsGameStateValue();

 protected:
  Task<std::shared_ptr<DailyChallengeProgress>> DataGetter() override;
  Task<std::optional<std::int64_t>> DataSubmitter(std::shared_ptr<DailyChallengeProgress> value) override;
  std::shared_ptr<DailyChallengeProgress> DataInitter() override;

 private:
  std::int64_t id_;
};

/// The record of one month; each save also moves the oldest month back to it if it lies earlier.
class MonthChallengeProgressHolder : public DataSyncronizeHolder<MonthChallengeProgress> {
 public:
  explicit MonthChallengeProgressHolder(std::int64_t id);
  ~MonthChallengeProgressHolder() override { Object::Expire(); }

  std::int64_t ID() const { return id_; }
  DateTime GetDate() const { return DateByMonthId(id_); }
  static std::int64_t GetIdByDate(DateTime date) { return MonthIdByDate(date); }
  static DateTime GetDateById(std::int64_t id) { return DateByMonthId(id); }

 protected:
  Task<std::shared_ptr<MonthChallengeProgress>> DataGetter() override;
  Task<std::optional<std::int64_t>> DataSubmitter(std::shared_ptr<MonthChallengeProgress> value) override;
  std::shared_ptr<MonthChallengeProgress> DataInitter() override;
  Task<> SaveForSubmit(std::shared_ptr<Record> value, bool submitImmediately, bool checkingNewer) override;

 private:
  std::int64_t id_;
};

}  // namespace zen::BlockPuzzle

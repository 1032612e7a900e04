/*
 * Keeps the local records of days and months, each in a synchronizing holder whose storage key
 * carries the id computed from the date. Both getters answer with nothing, so no data comes from a
 * server. A day's holder also hands out a view of itself as a stored game, through which a running
 * game reads and writes the board inside the record. A month's record pairs its count of wins with
 * the gems already earned, and CheckState brings the two back together.
 */
#include "games/block_puzzle/meta/daily_progress.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/waits.h"
#include "games/block_puzzle/meta/month_oldest_info.h"
#include "games/block_puzzle/rules/kerrowa_config.h"

namespace zen::BlockPuzzle {
namespace {

/// The day's saved board seen as a stored game: the game writes into the day's record, and a burst of writes within
/// one step of the main loop is stored once.
class DailyChallengesProgressValue : public Object, public ICachedValueObserved<GameStateBlocks> {
 public:
  explicit DailyChallengesProgressValue(DailyChallengesProgressHolder& holder) : holder_(holder) {
    holder.OnChange().Connect(*this, [this](const std::shared_ptr<DataWithTime<DailyChallengeProgress>>& record) {
      // A missing record and one without data are both passed on as a null board.
      onChange_.Raise(record && record->Data ? record->Data->State : nullptr);
    });
  }
  // The body of a destructor runs before its members are destroyed, so holder_ and onChange_ still
  // exist during Expire.
  ~DailyChallengesProgressValue() override { Object::Expire(); }

  Signal<const Held&>& OnChange() override { return onChange_; }
  const Held& Value() const override {
    // Value returns a reference, so the empty answer has to outlive the call.
    static const Held kNone;
    const auto data = holder_ ? holder_->GetDataValue() : nullptr;
    return data ? data->State : kNone;
  }
  bool UsingNewerCheking() const override { return holder_->UsingNewerCheking(); }

  // Listeners hear of the new board at once, while storing waits for SaveSoon. A null value clears
  // the board here, unlike in Save.
  bool SetValue(Held value, std::optional<bool> /*newerChecking*/) override {
    const auto data = holder_->GetDataValue();
    if (!data) throw MissingObjectError("The day's record is not there to hold a game");
    data->State = value;
    onChange_.Raise(value);
    SaveSoon();
    return false;
  }

  // Null means "store the board as it stands" and does not clear it; SaveSoon relies on this.
  void Save(Held value) override {
    if (value) {
      if (const auto data = holder_->GetDataValue()) data->State = std::move(value);
    }
    needToSave_ = false;
    holder_->Save(nullptr);
  }

 private:
  Task<> SaveSoon() {
    needToSave_ = true;
    co_await NextFrame();
    // Three writes in one frame leave three waiting tasks: the first to wake saves and lowers the
    // flag, and the other two find nothing to do. A direct Save in between has the same effect.
    if (needToSave_) Save(nullptr);
  }

  Ref<DailyChallengesProgressHolder> holder_;
  Signal<const Held&> onChange_;
  bool needToSave_ = false;
};

}  // namespace

// 7 March 2024 gives 24 × 10000 + 3 × 100 + 7 = 240307.
std::int64_t DayIdByDate(DateTime date) {
  return std::int64_t{date.Year() - 2000} * 10000 + date.Month() * 100 + date.Day();
}

std::int64_t MonthIdByDate(DateTime date) { return std::int64_t{date.Year() - 2000} * 100 + date.Month(); }

// Undoes MonthIdByDate for years from 2000 on, where the id is not negative: 2403 splits into 2024
// and 3.
DateTime DateByMonthId(std::int64_t id) { return {static_cast<int>(id / 100 + 2000), static_cast<int>(id % 100), 1}; }

std::array<int, MonthChallengeProgress::kGemCount> MonthChallengeProgress::Thresholds() {
  return {KerrowaConfig::DCTinyGemRequirements(), KerrowaConfig::DCSmallGemRequirements(),
          KerrowaConfig::DCMediumGemRequirements(), KerrowaConfig::DCLargeGemRequirements()};
}

int MonthChallengeProgress::GetCollected() {
  CheckState();
  return Collected;
}

int MonthChallengeProgress::CalculateGems(int collected) {
  const auto thresholds = Thresholds();
  // With thresholds of 5, 10, 20 and 28, twelve wins reach two of them and give 2.
  return static_cast<int>(std::ranges::count_if(thresholds, [collected](int t) { return collected >= t; }));
}

bool MonthChallengeProgress::CheckState() {
  if (Gems == CalculateGems(Collected) || Gems <= 0) return false;
  // With those same thresholds, 3 stored gems and 12 wins raise the count to 20. The test keeps
  // the index inside the array; a stored number above kGemCount leaves the count alone but still
  // marks the record as updated.
  if (Gems <= kGemCount) Collected = std::max(Collected, Thresholds()[Gems - 1]);
  isUpdated_ = true;
  return true;
}

DailyChallengesProgressHolder::DailyChallengesProgressHolder(std::int64_t id)
    : DataSyncronizeHolder(fmt::format("sync_daily_challenge_id{}_v0", id)), id_(id) {}

// Each call builds a new view, but the views of one holder all write into the same record.
std::shared_ptr<ICachedValueObserved<GameStateBlocks>> DailyChallengesProgressHolder::AsGameStateValue() {
  return std::make_shared<DailyChallengesProgressValue>(*this);
}

Task<std::shared_ptr<DailyChallengeProgress>> DailyChallengesProgressHolder::DataGetter() { co_return nullptr; }

Task<std::optional<std::int64_t>> DailyChallengesProgressHolder::DataSubmitter(
    std::shared_ptr<DailyChallengeProgress> /*value*/) {
  co_return 0;
}

std::shared_ptr<DailyChallengeProgress> DailyChallengesProgressHolder::DataInitter() {
  return std::make_shared<DailyChallengeProgress>(DailyChallengeProgress{.Id = id_});
}

MonthChallengeProgressHolder::MonthChallengeProgressHolder(std::int64_t id)
    : DataSyncronizeHolder(fmt::format("sync_month_id{}_v0", id)), id_(id) {}

Task<std::shared_ptr<MonthChallengeProgress>> MonthChallengeProgressHolder::DataGetter() { co_return nullptr; }

Task<std::optional<std::int64_t>> MonthChallengeProgressHolder::DataSubmitter(
    std::shared_ptr<MonthChallengeProgress> /*value*/) {
  co_return 0;
}

std::shared_ptr<MonthChallengeProgress> MonthChallengeProgressHolder::DataInitter() {
  auto record = std::make_shared<MonthChallengeProgress>();
  // Set by assignment, because the private member of this type rules out the designated
  // initializers used for the day's record.
  record->ID = id_;
  return record;
}

Task<> MonthChallengeProgressHolder::SaveForSubmit(std::shared_ptr<Record> value, bool submitImmediately,
                                                   bool checkingNewer) {
  // Done before the co_await, so the month is already noted while the save is pending.
  MonthOldestInfo::CheckToAdd(GetDate());
  co_await DataSyncronizeHolder::SaveForSubmit(std::move(value), submitImmediately, checkingNewer);
}

}  // namespace zen::BlockPuzzle

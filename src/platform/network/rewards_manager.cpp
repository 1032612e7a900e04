#include "platform/network/rewards_manager.h"

#include <algorithm>

#include "platform/core/prefs_ex.h"
#include "platform/core/sdk.h"
#include "platform/network/game_server.h"

namespace zen {
namespace {

constexpr Seconds kRetryStep = 10s;
constexpr Seconds kLongestRetryWait = 180s;

struct UnconsumedRequest : GameServerRequest {};

struct UnconsumedResponse {
  std::vector<UserReward> Items;

  void Fields(auto& field) { field.Required("items", Items); }
};

struct ConsumeCallRequest : GameServerRequest {
  std::vector<std::int64_t> Ids;

  void Fields(auto& field) {
    GameServerRequest::Fields(field);
    field("user_reward_ids", Ids);
  }
};

void Store(const std::string& key, const auto& value) {
  PrefsEx::SetObject(key, value);
  Slot<Preferences>().Flush();
}

}  // namespace

RewardsManager& SDK::Rewards() { return Service<RewardsManager>(); }

void RewardsManager::Init() {
  unreportedIds_ = PrefsEx::GetObject<decltype(unreportedIds_)>(UnreportedIdsPrefsKey);
  transactions_ = PrefsEx::GetObject<decltype(transactions_)>(RewardTransactionsPrefsKey);
  SDK::GameServer().RegisterInitCallHandler(*this, [this](const InitCallResponse&) { HandleInitCall(); });
}

void RewardsManager::AddReward(UserReward reward) {
  if (reward.Status != 0 || std::ranges::count(unreportedIds_, reward.Id) > 0) return;
  if (!reward.TransactionId.empty()) {
    transactions_[reward.Id] = reward.TransactionId;
    Store(RewardTransactionsPrefsKey, transactions_);
  } else if (const auto known = transactions_.find(reward.Id); known != transactions_.end()) {
    reward.TransactionId = known->second;
  }
  RewardReceived.Raise(reward);
}

void RewardsManager::ConsumeRewards(const std::vector<std::int64_t>& ids) {
  unreportedIds_.insert(unreportedIds_.end(), ids.begin(), ids.end());
  Store(UnreportedIdsPrefsKey, unreportedIds_);
  StartConsumeLoop();
}

Task<> RewardsManager::HandleInitCall() {
  const auto inbox = co_await SDK::GameServer().Call<UnconsumedResponse>("/rewards/unconsumed", UnconsumedRequest{});
  if (!inbox.IsSuccessful() || inbox.Data->Items.empty()) co_return;
  for (const UserReward& reward : inbox.Data->Items) AddReward(reward);
  StartConsumeLoop();
}

void RewardsManager::StartConsumeLoop() {
  if (consumeLoop_.IsDone()) consumeLoop_ = ConsumeLoop();
}

Task<> RewardsManager::ConsumeLoop() {
  int retries = 0;
  while (!unreportedIds_.empty()) {
    const ConsumeCallRequest batch{.Ids = unreportedIds_};
    const auto response = co_await SDK::GameServer().LoggedCall<GameServerEmptyResponse>("/rewards/consume", batch);
    if (response.HttpStatusCode == 200) {
      retries = 0;
      Forget(batch.Ids);
    } else {
      co_await SDK::RetryCooldown(++retries * kRetryStep, kLongestRetryWait);
    }
  }
}

void RewardsManager::Forget(const std::vector<std::int64_t>& ids) {
  for (const std::int64_t id : ids) {
    std::erase(unreportedIds_, id);
    transactions_.erase(id);
  }
  Store(UnreportedIdsPrefsKey, unreportedIds_);
  Store(RewardTransactionsPrefsKey, transactions_);
}

}  // namespace zen

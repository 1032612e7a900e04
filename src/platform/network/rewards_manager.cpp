#include "platform/network/rewards_manager.h"

#include <algorithm>
#include <unordered_set>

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

void RewardsManager::AddRewards(std::vector<UserReward> rewards) {
  std::unordered_set<std::int64_t> consumed(unreportedIds_.begin(), unreportedIds_.end());
  std::erase_if(rewards, [&](const UserReward& reward) { return reward.Status != 0 || consumed.contains(reward.Id); });

  bool learned = false;
  for (UserReward& reward : rewards) {
    if (!reward.TransactionId.empty()) {
      learned |= std::exchange(transactions_[reward.Id], reward.TransactionId) != reward.TransactionId;
    } else if (const auto known = transactions_.find(reward.Id); known != transactions_.end()) {
      reward.TransactionId = known->second;
    }
  }
  if (learned) Store(RewardTransactionsPrefsKey, transactions_);

  // A receiver consumes as it goes, and an entry that it has consumed is not delivered again.
  std::size_t noted = unreportedIds_.size();
  for (const UserReward& reward : rewards) {
    for (; noted < unreportedIds_.size(); ++noted) consumed.insert(unreportedIds_[noted]);
    if (!consumed.contains(reward.Id)) RewardReceived.Raise(reward);
  }
}

void RewardsManager::ConsumeRewards(const std::vector<std::int64_t>& ids) {
  unreportedIds_.insert(unreportedIds_.end(), ids.begin(), ids.end());
  Store(UnreportedIdsPrefsKey, unreportedIds_);
  StartConsumeLoop();
}

Task<> RewardsManager::HandleInitCall() {
  auto inbox = co_await SDK::GameServer().Call<UnconsumedResponse>("/rewards/unconsumed", UnconsumedRequest{});
  if (!inbox.IsSuccessful() || inbox.Data->Items.empty()) co_return;
  AddRewards(std::move(inbox.Data->Items));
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

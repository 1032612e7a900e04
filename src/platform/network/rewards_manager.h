#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "platform/network/reward.h"

namespace zen {

/// The inbox of rewards that the game server has granted to this install: `SDK::Rewards()`.
class RewardsManager : public Object {
 public:
  static constexpr char UnreportedIdsPrefsKey[] = "VNT_RewadsManager_ConsumedIds";
  static constexpr char RewardTransactionsPrefsKey[] = "VNT_RewadsManager_RewardTransactions";

  /// From now on the inbox is fetched after each successful initialisation call.
  void Init();

  /// Delivers an entry, unless it is not due or has been consumed.
  void AddReward(UserReward reward) { AddRewards({std::move(reward)}); }
  /// Delivers a whole answer of the server as AddReward does each entry, in one pass and with one write.
  void AddRewards(std::vector<UserReward> rewards);
  /// Notes that the app has granted them, and tells the server until it has taken that in.
  void ConsumeRewards(const UserReward& reward) { ConsumeRewards(std::vector{reward.Id}); }
  void ConsumeRewards(const std::vector<std::int64_t>& ids);

  /// An entry comes again with each fetch until it is consumed.
  Signal<const UserReward&> RewardReceived;

 private:
  Task<> HandleInitCall();
  void StartConsumeLoop();
  Task<> ConsumeLoop();
  void Forget(const std::vector<std::int64_t>& ids);

  std::vector<std::int64_t> unreportedIds_;
  std::map<std::int64_t, std::string> transactions_;
  Task<> consumeLoop_;
};

}  // namespace zen

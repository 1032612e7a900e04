/*
 * Plays the rewards part of the SDK against a fake game server and checks which rewards are
 * announced and which ids are reported as consumed. StartWithInbox sets the inbox that the server
 * will give, listens and starts; a test then passes rewards to ConsumeRewards and reads the posted
 * ids with Reports. Transactions and unreported ids are kept in the preferences, so several tests
 * call Restart and then StartWithInbox again to see what a new run makes of them.
 */
#include "platform/network/rewards_manager.h"

#include "engine/core/frame_loop.h"
#include "engine/system/preferences.h"
#include "platform/core/prefs_ex.h"
#include "platform/network/game_server.h"
#include "support/platform/game_server_test.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::Field;
using Server = FakeGameServer;

struct RewardsTest : GameServerTest {
  // The answer and the listener have to be in place before Start, or rewards announced during it
  // would be missed. Clearing the list first makes it hold the rewards of the current run alone.
  void StartWithInbox(std::string body) {
    received.clear();
    server.Always(Server::kUnconsumed, {.body = std::move(body)});
    SDK::Rewards().RewardReceived.Connect(*this, [this](const UserReward& reward) { received.push_back(reward); });
    Start();
  }

  // One text for each report in the order sent, such as "[1,2]", so that a test sees how ids were
  // grouped into requests.
  std::vector<std::string> Reports() const {
    std::vector<std::string> reports;
    for (const Json& body : server.Bodies(Server::kConsume)) reports.push_back(PrintJson(body.at("user_reward_ids")));
    return reports;
  }

  static std::string Stored(std::string_view key) { return Slot<Preferences>().GetString(key); }

  std::vector<UserReward> received;
};

TEST_F(RewardsTest, DueEntriesArriveWholeAndKeepTheirTransaction) {
  StartWithInbox(R"({"items": [
      {"user_reward_id": 1, "status": 1},
      {"user_reward_id": 9007199254740993, "transaction_id": "t", "metadata": {"n": 4}, "reward": {
         "id": 5, "reward_type": "bundle", "content": [{"reward_type": "coins", "quantity": 50}],
         "attributes": {"n": [1]}, "operation": {"type": "each", "attributes": {"results_number": 2}}}}]})");
  // The entry with status 1 is held back, and the one without a status is announced. Its id is
  // 2^53 + 1, which a double would round to 9007199254740992, so ids have to stay integers all the
  // way.
  ASSERT_THAT(received, ElementsAre(Field(&UserReward::Id, 9007199254740993)));
  const Reward bundle = received[0].Reward.value();
  EXPECT_EQ(bundle.Name, 5);
  EXPECT_EQ(bundle.Rewards.at(0).Quantity, 50);
  EXPECT_EQ(bundle.Operation.value().Attributes.ResultsNumber, 2);
  // The attribute is the array [1], which does not convert to int and gives 0 instead of throwing.
  EXPECT_EQ(bundle.GetAttribute<int>("n"), 0);
  EXPECT_EQ(received[0].GetFromMetadata<int>("n"), 4);

  Restart();
  StartWithInbox(R"({"items": [{"user_reward_id": 9007199254740993, "transaction_id": null}]})");
  // The second inbox has null for the transaction, so "t" can only come from what the first run
  // stored.
  EXPECT_THAT(received, ElementsAre(Field(&UserReward::TransactionId, "t")));
}

TEST_F(RewardsTest, AReportIsRepeatedUntilTheServerTakesIt) {
  StartWithInbox(R"({"items": [{"user_reward_id": 1, "transaction_id": "t"}]})");
  // The first report takes one of these within the five frames, and the repeats after 10 and 20
  // seconds take the other two. The repeat after 30 seconds is then accepted.
  for (int failure = 0; failure < 3; ++failure) server.Once(Server::kConsume, {.status = 500});
  SDK::Rewards().ConsumeRewards(received.at(0));
  RunFrames(5);
  for (const auto wait : {10s, 20s, 30s}) ExpectNextRequestAfter(Server::kConsume, wait);

  // Once a report is accepted, both the id and its transaction leave the store, so neither list
  // grows from run to run.
  EXPECT_EQ(Stored(RewardsManager::UnreportedIdsPrefsKey), "[]");
  EXPECT_EQ(Stored(RewardsManager::RewardTransactionsPrefsKey), "{}");
  const Event last = events_.Last("GS_Request_Completed");
  EXPECT_EQ(last.ArgumentValue, "/rewards/consume");
  EXPECT_EQ(last.Payload.At("http_code"), 200);
  EXPECT_FALSE(last.Payload.Contains("error"));
}

TEST_F(RewardsTest, WhatIsConsumedDuringAReportGoesInTheNext) {
  StartWithInbox("{}");
  SDK::Rewards().ConsumeRewards(std::vector<std::int64_t>{1, 2});
  // No frame has run since the first call, so its report is still under way. Id 3 must neither be
  // lost nor change the request already made.
  SDK::Rewards().ConsumeRewards(UserReward{.Id = 3});
  RunFor(1s);
  EXPECT_THAT(Reports(), ElementsAre("[1,2]", "[3]"));
}

TEST_F(RewardsTest, AnUnreportedRewardIsNotGivenTwiceAndIsReportedAfterARestart) {
  const std::string inbox = R"({"items": [{"user_reward_id": 1}]})";
  StartWithInbox(inbox);
  // The report gets no answer, so the id is still owed when the run ends.
  server.Once(Server::kConsume, ServerAnswer::Dropped());
  SDK::Rewards().ConsumeRewards(received.at(0));
  RunFrames(5);

  Restart();
  StartWithInbox("{}");
  EXPECT_TRUE(Logged("Failed to deserialize response"));
  EXPECT_THAT(Reports(), ElementsAre("[1]"));

  Restart();
  StartWithInbox(inbox);
  // The inbox still lists entry 1, but its id is stored as consumed, and announcing it again would
  // pay the player twice.
  EXPECT_TRUE(received.empty());
  EXPECT_THAT(Reports(), ElementsAre("[1]", "[1]"));
}

TEST_F(RewardsTest, ALongInboxIsTakenInOnePassAndOneWrite) {
  StartWithInbox("{}");
  int writes = 0;
  Slot<Files>().Intercept([&](FileStep step, const FilePath& path) {
    if (step == FileStep::Write && path.filename() == Preferences::kFileName) ++writes;
    // An empty error code lets the step go ahead, so this hook counts without disturbing.
    return std::error_code();
  });
  const auto writesOfAReturnWith = [&](std::string inbox) {
    server.Always(Server::kUnconsumed, {.body = std::move(inbox)});
    Slot<FrameLoop>().SetFocused(false);
    // The inbox is asked for again on a return to the app once this cooldown has passed.
    Slot<Clock>().Skip(Seconds(GameServer::InitCallCooldownInSeconds));
    Slot<FrameLoop>().SetFocused(true);
    // Reset after the focus changes, so that what they write themselves is not counted.
    writes = 0;
    // A long answer is read in a job, which a machine busy with other tests may take long over.
    RunFor(1.25s, 60s);
    return writes;
  };
  const auto inboxOf = [](int length) {
    Json items = Json::array();
    for (int id = 1; id <= length; ++id) {
      items.push_back({{"user_reward_id", id}, {"transaction_id", fmt::format("t{}", id)}, {"reward", {{"id", id}}}});
    }
    return PrintJson(Json{{"items", items}});
  };

  // The store is written as often for ten thousand entries as for one.
  const int writesForOne = writesOfAReturnWith(inboxOf(1));
  EXPECT_EQ(writesOfAReturnWith(inboxOf(10'000)), writesForOne);
  // One from the first inbox and 10,000 from the second, where id 1 comes again because it was not
  // consumed. The transactions below are keyed by id, so there it counts once.
  EXPECT_EQ(received.size(), 10'001);
  using Transactions = std::map<std::int64_t, std::string>;
  EXPECT_EQ(PrefsEx::GetObject<Transactions>(RewardsManager::RewardTransactionsPrefsKey).size(), 10'000);
  // The hook refers to the local counter and has to be gone before the test returns.
  Slot<Files>().Intercept({});
}

}  // namespace
}  // namespace zen

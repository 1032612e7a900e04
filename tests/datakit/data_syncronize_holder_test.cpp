/*
 * Checks a holder that stores a record with a timestamp and keeps it in step with a server, whose
 * answers each test scripts through the fetch and submit hooks. A refresh first submits a waiting
 * change; if that is not confirmed, or nothing waited, it fetches and lets the newer copy win.
 * Whether a change waits is stored as a boolean under its own key, so it outlives a restart. Where
 * calls must overlap, a completion source holds the answer back until the test releases it.
 */
#include "datakit/data_syncronize_holder.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "datakit/kit_test.h"
#include "engine/system/files.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Stamp = std::optional<std::int64_t>;

// The answer of a server that took a submission and gave the record this time.
Task<Stamp> Confirm(std::int64_t time) { return Task<Stamp>::Completed(time); }

class SyncHolderTest : public KitTest {
 protected:
  /// A holder that has stored `days` at `timestamp`.
  std::unique_ptr<ProgressHolder> Stored(std::int64_t timestamp, std::vector<int> days, bool pending = false,
                                         bool selfUpdated = false) {
    const DailyProgress data{.updated = timestamp, .days = std::move(days), .dirty = selfUpdated};
    Write("daily", fmt::format(R"({{"value":{{"Timestamp":{},"Data":{}}}}})", timestamp, ToJsonText(data)));
    CachedValue<bool>(false, "daily_chng").SetValue(pending);
    auto holder = std::make_unique<ProgressHolder>();
    holder->OnChange().Connect(*this, [this] { ++changes_; });
    return holder;
  }

  /// The refresh alone, without the submission of a pending change before it.
  static void Fetch(ProgressHolder& holder) { holder.DataHolder::RefreshData(); }

  int changes_ = 0;
};

TEST_F(SyncHolderTest, AHolderWithNothingStoredOrServedStartsFromItsFirstRecordAtTimeOne) {
  ProgressHolder holder;
  holder.RefreshData();
  // The first record comes from DataInitter with updated at 0, yet the holder's own timestamp is
  // 1.
  EXPECT_EQ(holder.Value()->Timestamp, 1);
  EXPECT_EQ(Read("daily"), R"({"value":{"Timestamp":1,"Data":{"updated":0,"days":[],"dirty":false}},)"
                           R"("savedAt":"2026-03-15T10:00:00Z"})");
  EXPECT_EQ(holder.fetches, 1);
}

TEST_F(SyncHolderTest, AStoredRecordThatTheServerLacksIsKeptAndWrittenAgainWithoutAnEvent) {
  const auto holder = Stored(5, {1});
  const auto before = holder->Value();
  // The file is removed so that finding it afterwards proves a new write; the unchanged pointer
  // shows that the record itself was not replaced.
  std::filesystem::remove(File("daily"));
  holder->RefreshData();
  EXPECT_EQ(holder->Value(), before);
  EXPECT_TRUE(Slot<Files>().Exists(File("daily")));
  EXPECT_EQ(changes_, 0);
}

TEST_F(SyncHolderTest, TheNewerCopyWinsByTime) {
  struct Case {
    std::int64_t server;
    bool pending, selfUpdated;
    bool localWins;
  };
  // The local copy has time 5. It beats a server time of 4, loses to 6 even when pending and
  // dirty, and at an equal 5 wins only if it is pending or dirty.
  for (const Case& c : {Case{4, false, false, true}, Case{5, true, false, true}, Case{5, false, true, true},
                        Case{5, false, false, false}, Case{6, true, true, false}}) {
    SCOPED_TRACE(testing::Message() << "server time " << c.server << ", pending " << c.pending);
    const auto holder = Stored(5, {1}, c.pending, c.selfUpdated);
    EXPECT_EQ(holder->CheckGettingTimestamp(c.server), c.localWins);
    holder->fetch = [&] { return Task<Progress>::Completed(Days(c.server, {9})); };
    holder->submit = [](Progress) { return Confirm(7); };
    // A full refresh would submit the pending change first and so never reach the comparison.
    Fetch(*holder);
    EXPECT_EQ(holder->GetDataValue()->days, c.localWins ? std::vector{1} : std::vector{9});
    // A winning local copy is submitted and takes the confirmed time 7, while a losing one is
    // replaced by the server's record and time.
    EXPECT_EQ(holder->Value()->Timestamp, c.localWins ? 7 : c.server);
    EXPECT_EQ(holder->submitted.size(), c.localWins ? 1u : 0u);
  }
  // Without a record there is no local copy to win, even against time 0.
  EXPECT_FALSE(ProgressHolder("other").CheckGettingTimestamp(0));
}

TEST_F(SyncHolderTest, AnUnconfirmedSubmitRaisesTheTimeByOneAndStaysPendingAcrossARestart) {
  auto holder = Stored(5, {1});
  holder->SubmitData();
  // The default hook confirms nothing, so each submission adds one to the time: 5, 6, 7. The flag
  // stays set and no change event is raised.
  holder->SubmitData();
  EXPECT_EQ(holder->Value()->Timestamp, 7);
  EXPECT_TRUE(holder->IsPending());
  EXPECT_EQ(changes_, 0);
  EXPECT_EQ(Read("daily_chng_system_boolean"), R"({"value":true,"savedAt":"2026-03-15T10:00:00Z"})");
  holder.reset();

  Restart();
  ZentileSimpleStorage::Instance().SetPrefix("kerrowa");
  ProgressHolder restarted;
  EXPECT_TRUE(restarted.IsPending());
  EXPECT_EQ(restarted.Value()->Timestamp, 7);
  restarted.submit = [](Progress) { return Confirm(40); };
  restarted.RefreshData();
  // The refresh submits the change left over from before the restart, and its confirmation makes a
  // fetch needless.
  EXPECT_EQ(restarted.fetches, 0);
  EXPECT_FALSE(restarted.IsPending());
  EXPECT_EQ(restarted.Value()->Timestamp, 40);
}

TEST_F(SyncHolderTest, ASubmitterThatFailsLeavesTheChangePendingAndTheRecordAsItWas) {
  const auto holder = Stored(5, {1});
  CompletionSource<Stamp> answer;
  holder->submit = [&](Progress) { return answer.GetTask(); };
  const Task<> change = holder->ChangeDataValue([](DailyProgress& data) { data.days.push_back(2); }, true);
  // This call joins the submission under way, so the hook runs once and both callers get its
  // failure.
  const Task<bool> queued = holder->SubmitData();
  answer.Fail(std::make_exception_ptr(std::runtime_error("server down")));
  EXPECT_THROW(change.Result(), std::runtime_error);
  EXPECT_THROW(queued.Result(), std::runtime_error);
  EXPECT_EQ(holder->submitted.size(), 1u);
  EXPECT_TRUE(holder->IsPending());
  // A failure leaves the time alone, unlike an unconfirmed answer, which would have raised it to
  // 6. The edit itself and its one event stand.
  EXPECT_EQ(holder->Value()->Timestamp, 5);
  EXPECT_THAT(holder->GetDataValue()->days, ElementsAre(1, 2));
  EXPECT_EQ(changes_, 1);
  // A hook that throws instead of returning a failed task has the same outcome.
  holder->submit = [](Progress) -> Task<Stamp> { throw std::runtime_error("still down"); };
  EXPECT_THROW(holder->CheckToSubmitConfirm().Result(), std::runtime_error);
  EXPECT_TRUE(holder->IsPending());
}

TEST_F(SyncHolderTest, AnEditThatChangesNothingIsStillPendingAndARecordWithoutDataStartsAfresh) {
  const auto holder = Stored(5, {1});
  // The second argument says whether to submit at once; with false the edit only marks the record
  // as pending.
  holder->ChangeDataValue([](DailyProgress&) {}, false);
  EXPECT_TRUE(holder->IsPending());
  EXPECT_EQ(changes_, 0);

  Write("daily", R"({"value":{"Timestamp":3,"Data":null}})");
  ProgressHolder empty;
  empty.RefreshData();
  // A record whose data is null is treated as none at all: its time 3 is dropped and the first
  // record starts at 1.
  EXPECT_EQ(empty.Value()->Timestamp, 1);
  ASSERT_NE(empty.GetDataValue(), nullptr);

  // The refresh above stored a fresh record, so the null one must be written again. This time the
  // edit is what finds no data, and it works on a first record made for it.
  Write("daily", R"({"value":{"Timestamp":3,"Data":null}})");
  ProgressHolder edited;
  edited.ChangeDataValue([](DailyProgress& data) { data.days = {4}; }, false);
  EXPECT_THAT(edited.GetDataValue()->days, ElementsAre(4));
  EXPECT_EQ(edited.Value()->Timestamp, 1);
}

TEST_F(SyncHolderTest, ARefreshFetchesOnlyWhenNothingWaitsForTheServer) {
  const auto holder = Stored(5, {1}, true);
  holder->submit = [](Progress) { return Confirm(6); };
  holder->RefreshData();
  // The submission was confirmed, so this refresh skips the fetch.
  EXPECT_EQ(holder->fetches, 0);

  holder->RefreshData();
  EXPECT_EQ(holder->fetches, 1);

  holder->submit = [](Progress) { return Task<Stamp>::Completed(std::nullopt); };
  holder->ChangeDataValue([](DailyProgress& data) { data.days = {3}; }, false);
  // Here the submission goes out but is not confirmed, so the refresh goes on to fetch.
  holder->RefreshData();
  EXPECT_EQ(holder->fetches, 2);
}

TEST_F(SyncHolderTest, ARefreshWaitsForASubmitUnderWayAndRefreshesInARowShareOneFetch) {
  const auto holder = Stored(5, {1}, true);
  CompletionSource<Stamp> answer;
  holder->submit = [&](Progress) { return answer.GetTask(); };
  const Task<bool> submitting = holder->CheckToSubmitConfirm();
  const Task<> refresh = holder->RefreshData();
  const Task<bool> confirm = holder->CheckToSubmitConfirm();
  answer.Complete(9);
  EXPECT_TRUE(submitting.Result());
  // The joining call waits for the submission, then finds nothing left to send and gets false. The
  // refresh waited in the same way, which is why it still fetches once although the change was
  // confirmed.
  EXPECT_FALSE(confirm.Result());
  EXPECT_EQ(holder->submitted.size(), 1u);

  CompletionSource<Progress> served;
  holder->fetch = [&] { return served.GetTask(); };
  EXPECT_EQ(holder->fetches, 1);
  served = {};
  const Task<> first = holder->RefreshData();
  const Task<> second = holder->RefreshData();
  served.Complete(Days(20, {7}));
  // The second refresh joins the first one's fetch, so the count goes from 1 to 2 and not to 3.
  // The served time 20 beats the confirmed 9.
  EXPECT_TRUE(first.IsDone() && second.IsDone() && refresh.IsDone());
  EXPECT_EQ(holder->fetches, 2);
  EXPECT_EQ(holder->Value()->Timestamp, 20);
}

TEST_F(SyncHolderTest, AFailedFetchKeepsTheRecordGivesTheStarterNothingAndTheJoinerTheFailure) {
  const auto holder = Stored(5, {1});
  CompletionSource<Progress> served;
  holder->fetch = [&] { return served.GetTask(); };
  const Task<> starter = holder->RefreshData();
  const Task<> joiner = holder->RefreshData();
  served.Fail(std::make_exception_ptr(std::runtime_error("bad answer")));
  // The refresh that started the fetch logs the failure and ends normally; the one that joined it
  // gets the exception.
  EXPECT_NO_THROW(starter.Result());
  EXPECT_THROW(joiner.Result(), std::runtime_error);
  EXPECT_EQ(holder->Value()->Timestamp, 5);
  EXPECT_TRUE(Logged("Task Exception"));
}

TEST_F(SyncHolderTest, AHolderDestroyedMidFetchAndMidSubmitCancelsItsCallers) {
  auto holder = Stored(5, {1}, true);
  CompletionSource<Stamp> answer;
  CompletionSource<Progress> served;
  holder->submit = [&](Progress) { return answer.GetTask(); };
  holder->fetch = [&] { return served.GetTask(); };
  const Task<bool> submitting = holder->CheckToSubmitConfirm();
  // The base class's refresh does not wait for the submission, so a fetch and a submission are
  // open together.
  const Task<> refreshing = holder->DataHolder::RefreshData();
  holder.reset();
  RunFrames();
  EXPECT_EQ(submitting.Status(), TaskStatus::Cancelled);
  EXPECT_EQ(refreshing.Status(), TaskStatus::Cancelled);
  // The answers arrive after the holder is gone, and the frames that follow give any late
  // continuation the chance to run.
  answer.Complete(3);
  served.Complete(Days(1, {}));
  RunFrames();
}

TEST_F(SyncHolderTest, AFileUnderAnOlderKeyMovesToTheBareSuffix) {
  // The stored data leaves out two of the record's fields, and it still loads.
  Write("daily_DataWithTime", R"({"value":{"Timestamp":8,"Data":{"days":[5]}}})");
  const ProgressHolder holder;
  ASSERT_NE(holder.Value(), nullptr);
  EXPECT_EQ(holder.Value()->Timestamp, 8);
  EXPECT_TRUE(Logged(">> FallBack RECOVER KEY: daily\n          from: daily_DataWithTime"));
  EXPECT_TRUE(Slot<Files>().Exists(File("daily")));
  EXPECT_FALSE(Slot<Files>().Exists(File("daily_DataWithTime")));
  EXPECT_THAT(*holder.KeyVariants(),
              ElementsAre("daily_zen_datawithtime_kerrowa_daily_dailyprogress", "daily_DataWithTime"));
}

}  // namespace
}  // namespace zen

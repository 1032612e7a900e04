/*
 * Runs a holder against a fake web server, so that its JSON requests, status codes and timestamps
 * take part, and then tests observed settings and a settings manager without a server. The server
 * only plays scripted answers and does not remember what was submitted, so a fetch gives the same
 * record however many submissions went before. Each call is awaited by running frames until its
 * task is done.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "datakit/base_settings_manager.h"
#include "datakit/data_observed.h"
#include "datakit/data_syncronize_holder.h"
#include "datakit/kit_test.h"
#include "engine/core/json.h"
#include "engine/system/files.h"
#include "engine/system/web_requests.h"
#include "support/engine/fake_server.h"

namespace zen {
namespace {

using testing::ElementsAre;

/// Daily progress kept on a game server: a fetch posts to "/daily/get", a submission to "/daily/submit", which
/// answers with the time that the server gave the record.
class ServerProgress : public DataSyncronizeHolder<DailyProgress> {
 public:
  explicit ServerProgress(std::string address) : DataSyncronizeHolder("daily"), address_(std::move(address)) {}

 protected:
  Task<Progress> DataGetter() override {
    const WebResponse response = co_await Post("/daily/get", "{}");
    // A null record tells the holder that the server has nothing, so it keeps the local copy or
    // starts a first one.
    if (response.status != 200) co_return nullptr;
    co_return FromJsonText<Progress>(response.body);
  }

  Task<std::optional<std::int64_t>> DataSubmitter(Progress value) override {
    const WebResponse response = co_await Post("/daily/submit", ToJsonText(value));
    // No time means not confirmed, so the change stays pending and is sent again at the next
    // refresh.
    if (response.status != 200) co_return std::nullopt;
    co_return FromJsonText<Json>(response.body).at("time").get<std::int64_t>();
  }

  Progress DataInitter() override { return Days(0, {}); }

 private:
  Task<WebResponse> Post(std::string path, std::string body) const {
    return Slot<WebRequests>().Send({.method = "POST", .url = address_ + path, .body = std::move(body)});
  }

  std::string address_;
};

class HolderWithServerTest : public KitTest {
 protected:
  // The prefix is set at each opening so that this also works after a restart.
  std::unique_ptr<ServerProgress> Open() {
    ZentileSimpleStorage::Instance().SetPrefix("kerrowa");
    return std::make_unique<ServerProgress>(server_.Address());
  }

  /// Runs frames until the task has its end.
  template <class T>
  void Await(const Task<T>& task) {
    ASSERT_TRUE(RunInRealTimeUntil([&] { return task.IsDone(); }));
  }

  FakeServer server_;
};

TEST_F(HolderWithServerTest, FollowsTheServerThroughFetchSubmitAFailureARetryARestartAndDamage) {
  server_.Always("/daily/get", {.body = R"({"updated":100,"days":[1,2]})"});
  server_.Always("/daily/submit", {.body = R"({"time":200})"});
  auto holder = Open();
  Await(holder->RefreshData());
  // The holder's timestamp comes from the record's own updated field.
  EXPECT_EQ(holder->Value()->Timestamp, 100);
  EXPECT_THAT(holder->GetDataValue()->days, ElementsAre(1, 2));

  Await(holder->ChangeDataValue([](DailyProgress& data) { data.days.push_back(3); }, true));
  EXPECT_EQ(holder->Value()->Timestamp, 200);
  EXPECT_FALSE(holder->IsPending());
  // The confirmed time goes to the holder's timestamp alone; the record that was sent still says
  // 100.
  EXPECT_EQ(server_.Requests("/daily/submit").back().body, R"({"updated":100,"days":[1,2,3],"dirty":false})");

  // This answer is used for one request, after which the standing one applies again. The
  // submission is not confirmed, so the time goes from 200 to 201.
  server_.Once("/daily/submit", {.status = 503});
  Await(holder->ChangeDataValue([](DailyProgress& data) { data.days.push_back(4); }, true));
  EXPECT_TRUE(holder->IsPending());
  EXPECT_EQ(holder->Value()->Timestamp, 201);
  Await(holder->RefreshData());
  EXPECT_FALSE(holder->IsPending());
  // The refresh sends the waiting change again and takes the server's time even though it is lower
  // than the local 201. The confirmation also spares the fetch, so the count of gets stays at 1.
  EXPECT_EQ(holder->Value()->Timestamp, 200);
  EXPECT_EQ(server_.Requests("/daily/get").size(), 1u);

  server_.Once("/daily/submit", ServerAnswer::Dropped());
  Await(holder->ChangeDataValue([](DailyProgress& data) { data.days.push_back(5); }, true));
  EXPECT_TRUE(holder->IsPending());
  holder.reset();
  Restart();
  holder = Open();
  EXPECT_TRUE(holder->IsPending());
  // The edit was stored before its submission failed, so the reopened holder has all five days and
  // still knows that they wait.
  EXPECT_THAT(holder->GetDataValue()->days, ElementsAre(1, 2, 3, 4, 5));
  Await(holder->RefreshData());
  EXPECT_FALSE(holder->IsPending());
  EXPECT_EQ(server_.Requests("/daily/submit").back().body, R"({"updated":100,"days":[1,2,3,4,5],"dirty":false})");

  holder.reset();
  // The text breaks off midway, so the holder opens without a record. The pending flag lies in its
  // own file and was cleared by the last confirmation, so the refresh fetches and takes the served
  // days 1 and 2.
  Write("daily", R"({"value":{"Timestamp":"soon")");
  holder = Open();
  EXPECT_EQ(holder->Value(), nullptr);
  EXPECT_TRUE(Logged("Could not read \"daily\", so it counts as absent"));
  Await(holder->RefreshData());
  EXPECT_THAT(holder->GetDataValue()->days, ElementsAre(1, 2));
  EXPECT_EQ(holder->Value()->Timestamp, 100);
}

TEST_F(HolderWithServerTest, AGarbledOrMissingServerRecordLeavesTheLocalOneStanding) {
  auto holder = Open();
  // No answer is scripted for the fetch yet, so the holder falls back on its first record at time
  // 1.
  Await(holder->RefreshData());
  EXPECT_EQ(holder->Value()->Timestamp, 1);
  // A body that cannot be parsed fails the fetch instead of giving null; the failure is logged and
  // the record stays.
  server_.Always("/daily/get", ServerAnswer::Garbage());
  Await(holder->RefreshData());
  EXPECT_EQ(holder->Value()->Timestamp, 1);
  EXPECT_TRUE(Logged("Task Exception"));
}

struct Tuning {
  static constexpr std::string_view kStoredName = "Kerrowa.Tuning";
  int speed = 0;
  void Fields(auto& field) { field("speed", speed); }
};

class DataObservedTest : public PlatformTest {};

TEST_F(DataObservedTest, FetchesUntilItHasARecordAndAgainOnlyWhenAskedHard) {
  int fetches = 0;
  std::shared_ptr<Tuning> served;
  SettingsObserved<Tuning> settings{std::make_shared<Tuning>(1), [&] {
                                      ++fetches;
                                      return Task<std::shared_ptr<Tuning>>::Completed(served);
                                    }};
  EXPECT_EQ(settings.Key(), "settings_Tuning");
  // The default record does not count as fetched, so this call asks the getter, receives null and
  // reports false.
  EXPECT_FALSE(settings.CheckAndRefresh(false).Result());
  served = std::make_shared<Tuning>(5);
  EXPECT_TRUE(settings.CheckAndRefresh(false).Result());
  // A record was fetched by the call before, so this one succeeds without asking again and the
  // count stays at 2.
  EXPECT_TRUE(settings.CheckAndRefresh(false).Result());
  EXPECT_EQ(fetches, 2);
  EXPECT_EQ(settings.Value()->speed, 5);
  served = nullptr;
  // True forces a fetch. It brings null, which is reported as false but does not displace the
  // record with speed 5.
  EXPECT_FALSE(settings.CheckAndRefresh(true).Result());
  EXPECT_EQ(settings.Value()->speed, 5);
  // With a null default and a getter that is given no record to serve, the 5 can only come from
  // what the settings stored under the same key.
  EXPECT_EQ(DataObserved<Tuning>([] { return Task<std::shared_ptr<Tuning>>(); }, nullptr, "settings").Value()->speed,
            5);
}

class TuningManager : public BaseSettingsManager<TuningManager> {
 public:
  int initialised = 0;

 protected:
  void Initialize() override { ++initialised; }
};

TEST_F(DataObservedTest, ASettingsManagerIsReadyOnceCreated) {
  // Adding the component is enough to run Initialize once, make the manager ready and register it
  // as the instance.
  auto& manager = Scene().AddChild("settings").Add<TuningManager>();
  EXPECT_TRUE(manager.WaitReady().IsDone());
  EXPECT_EQ(manager.initialised, 1);
  EXPECT_EQ(TuningManager::Instance().Get(), &manager);
  EXPECT_TRUE(manager.RefreshFromServer(true).IsDone());
}

}  // namespace
}  // namespace zen

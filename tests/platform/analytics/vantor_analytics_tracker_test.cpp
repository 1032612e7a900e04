/*
 * Runs the tracker, its queue file and its HTTP sending against a fake game server on a simulated
 * clock. Events are logged through SDK::Analytics(), pass through the queue and arrive as batches,
 * which TakeBatches hands out once each. Restart ends a run and keeps the queue file, so what was
 * not delivered must come with the next launch. Several tests damage the file or make the disk
 * fail in between, and check that deliveries stay complete and in order. The run times are chosen
 * around the sending times: about 2 s after launch, 15 s after an event, and 30 s after a failed
 * try.
 */
#include "platform/analytics/vantor_analytics_tracker.h"

#include <algorithm>
#include <numeric>

#include "engine/system/device.h"
#include "platform/analytics/analytics.h"
#include "platform/network/game_server_config.h"
#include "support/engine/disk_faults.h"
#include "support/platform/fake_game_server.h"
#include "support/platform/platform_test.h"

namespace zen {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The server is a member and so outlives Restart, which lets one test follow deliveries across
// several runs of the app.
class EventDeliveryTest : public PlatformTest {
 protected:
  void LaunchOnline() {
    server_.Connect();
    // Set before Init so that start-up already finds a network.
    Slot<Device>().forcedReachability = true;
    SDK::Init();
  }

  /// Starts, and leaves the start-up events and the start-up period behind.
  void LaunchAndSettle() {
    LaunchOnline();
    RunFor(21s);
    TakeBatches();
  }

  // Numbering starts at 0 on each call, so a test that logs in two runs sees the same numbers
  // twice.
  static void LogMoves(int count) {
    for (int move = 0; move < count; ++move) SDK::Analytics().LogEvent("Move", {{"n", move}});
  }

  /// The records of each request since the last call.
  std::vector<Json> TakeBatches() {
    const std::vector<Json> bodies = server_.Bodies(FakeGameServer::kEvents);
    std::vector<Json> batches;
    // A batch that is sent again is a new request and counts again here, which is how the tests
    // see retries.
    for (; taken_ < bodies.size(); ++taken_) batches.push_back(bodies[taken_]["events"]);
    return batches;
  }

  // Flattens the batches into one list in order of arrival; the borders between batches are lost.
  template <class T>
  static std::vector<T> Column(const std::vector<Json>& batches, const char* member) {
    std::vector<T> column;
    for (const Json& batch : batches) {
      for (const Json& record : batch) column.push_back(record[member].get<T>());
    }
    return column;
  }

  std::vector<std::string> TakeDeliveredNames() { return Column<std::string>(TakeBatches(), "name"); }

  /// The numbers of the moves delivered since the last call.
  std::vector<int> TakeDeliveredMoves() {
    std::vector<int> moves;
    for (const Json& payload : Column<Json>(TakeBatches(), "payload")) {
      // Start-up events share the batches with the moves and have no "n", so they are passed over.
      if (payload.contains("n")) moves.push_back(payload["n"]);
    }
    return moves;
  }

  /// Ends a run that could not send so many moves, and gives their numbers.
  std::vector<int> LeaveMovesUnsent(int count) {
    SDK::Init();
    LogMoves(count);
    Restart();
    std::vector<int> moves(count);
    std::iota(moves.begin(), moves.end(), 0);
    return moves;
  }

  FilePath QueuePath() const { return DataPath() / EventQueue::kFileName; }

  FakeGameServer server_;
  // Counts the request bodies already handed out. It is not reset on a restart, because the
  // server's list goes on growing too.
  std::size_t taken_ = 0;
};

TEST_F(EventDeliveryTest, AFreshInstallDeliversItsEventsAndTheNextRunOnlyItsOwn) {
  LaunchOnline();
  RunFor(1.9s);
  // The first batch leaves between 1.9 s and 2.2 s after launch.
  EXPECT_THAT(TakeBatches(), IsEmpty());
  RunFor(0.3s);
  std::vector<std::string> expected = events_.Names();
  // The queue adds this record itself, so it reaches the server but not events_. That is why
  // counts of delivered events are one larger than events_ throughout these tests.
  expected.insert(expected.begin(), "BinaryQueueLoaded");
  EXPECT_EQ(TakeDeliveredNames(), expected);
  EXPECT_THAT(expected, Contains("App_First_Open"));

  Restart(1h);
  LaunchOnline();
  RunFor(2.2s);
  const std::vector<Json> batches = TakeBatches();
  ASSERT_EQ(batches.size(), 1);
  EXPECT_EQ(batches[0].size(), events_.All().size() + 1);
  const Json& sessionEnd = batches[0][1];
  EXPECT_EQ(sessionEnd["name"], "Session_End");
  // The queue's own record has number 0 and the events count from 1. With five records in the
  // first run, numbers 0 to 4 are taken and Session_End gets 5.
  EXPECT_EQ(sessionEnd["id"], expected.size()) << "numbers go on from run to run";
  // The first run lasted 2.2 s from 10:00, so the event bears the time that run ended, not the
  // time of the launch an hour later.
  EXPECT_THAT(sessionEnd["created_at"].get<std::string>(), testing::StartsWith("2026-03-15T10:00:02"));
}

TEST_F(EventDeliveryTest, WritesTheBodyThatTheServerExpects) {
  // The token holds a quotation mark, which must be escaped again when the request body is put
  // together.
  server_.AnswerInitWith(R"({"token": "a\"b", "settings": {}})");
  LaunchAndSettle();
  Slot<Device>().appVersion = "1.2";
  Slot<Device>().onCarrierNetwork = true;
  const std::size_t id = events_.All().size() + 1;
  const DateTime moment(2024, 5, 1, 10, 20, 30, DateKind::Utc);
  // The subgame is filled in for the event logged by its parts; the Event logged whole right after
  // keeps its null.
  SDK::Analytics().SetSubgame("hue");
  SDK::Analytics().LogEvent("A", "type", "value", "mode", "Menu", TextPayload{{"k", "v"}}, moment);
  SDK::Analytics().LogEvent({.Name = "B"}, moment);
  // The batch waits 15 s from the first event: still nothing at 14.9 s, sent by 15.1 s.
  RunFor(14.9s);
  EXPECT_THAT(TakeBatches(), IsEmpty());
  RunFor(0.2s);

  const std::string tail = R"("created_at":"2024-05-01T10:20:30.0000000Z","app_version":"1.2","offline":false,)"
                           R"("session_id":1})";
  // Compared as text, so the spaces, the order of members and the explicit nulls all count.
  EXPECT_EQ(server_.Requests(FakeGameServer::kEvents).back().body,
            R"({ "wifi" : false, "token" : "a\"b", "events" : [{"id":)" + std::to_string(id) +
                R"(,"name":"A","game_type":"mode","screen_name":"Menu","argument_type":"type",)"
                R"("argument_value":"value","subgame":"hue","payload":{"k":"v"},)" +
                tail + R"(, {"id":)" + std::to_string(id + 1) +
                R"(,"name":"B","game_type":null,"screen_name":null,"argument_type":null,)"
                R"("argument_value":null,"subgame":null,"payload":null,)" +
                tail + "] }");
}

TEST_F(EventDeliveryTest, EventsLoggedOfflineArriveAfterARestartCompleteAndInOrder) {
  GameServerConfig::OverrideServerUrl(FakeServer::UnreachableAddress());
  Slot<Device>().forcedReachability = false;
  SDK::Init();
  LogMoves(120);
  RunFor(5s);
  // Copied before Restart, since events_ holds the events of the new run afterwards.
  std::vector<std::string> expected = events_.Names();
  const auto loggedOffline = std::ssize(expected);

  Restart(1h);
  LaunchOnline();
  RunFor(29.9s);
  EXPECT_THAT(TakeBatches(), IsEmpty()) << "the first try came before the game server had started";
  RunFor(0.5s);

  expected.push_back("BinaryQueueLoaded");
  for (const Event& event : events_.All()) expected.push_back(event.Name);
  const std::vector<Json> batches = TakeBatches();
  // A batch takes at most 50 records. The backlog goes out in three that follow each other within
  // half a second, without a new wait.
  ASSERT_EQ(batches.size(), 3);
  EXPECT_EQ(batches[0].size(), 50);
  EXPECT_EQ(batches[1].size(), 50);
  EXPECT_EQ(Column<std::string>(batches, "name"), expected);
  // The flag keeps the state at the time of logging; sending the events online later does not
  // change it.
  EXPECT_EQ(std::ranges::count(Column<bool>(batches, "offline"), true), loggedOffline);
  std::vector<int> ids = Column<int>(batches, "id"), numbers(expected.size() - 1);
  // The queue's own record carries 0 and is set aside. The rest must count up from 1 without a gap
  // across both runs.
  std::erase(ids, 0);
  std::iota(numbers.begin(), numbers.end(), 1);
  EXPECT_EQ(ids, numbers);

  Restart();
  LaunchOnline();
  RunFor(2.2s);
  EXPECT_EQ(TakeDeliveredNames().size(), events_.All().size() + 1) << "nothing is sent twice";
}

TEST_F(EventDeliveryTest, ABatchIsSentAgainEveryHalfMinuteUntilTheServerAnswers200) {
  LaunchAndSettle();
  server_.Once(FakeGameServer::kEvents, {.status = 500});
  server_.Once(FakeGameServer::kEvents, {.status = 204});
  server_.Once(FakeGameServer::kEvents, {.status = 503, .delivery = ServerAnswer::Delivery::Dropped});
  server_.Once(FakeGameServer::kEvents, FakeGameServer::Refusal(2020));
  server_.Once(FakeGameServer::kEvents, ServerAnswer::Garbage());
  LogMoves(1);
  RunFor(15.5s);
  // The first four answers confirm nothing, so each try brings the old moves plus the new one: 1,
  // 2, 3, 4, then 5 records. The fifth answer is garbage in its body and still confirms, so the
  // queue is empty afterwards.
  for (std::size_t size = 1; size <= 5; ++size) {
    EXPECT_EQ(TakeDeliveredNames().size(), size);
    if (size < 5) LogMoves(1);
    RunFor(30.1s);
  }
  EXPECT_THAT(TakeBatches(), IsEmpty()) << "the status alone confirms a batch, whatever the body";
}

TEST_F(EventDeliveryTest, AServerThatNeverAnswersLosesNothingAndGetsNoSecondBatch) {
  LaunchAndSettle();
  server_.Once(FakeGameServer::kEvents, ServerAnswer::Never());
  LogMoves(1);
  RunFor(16s);
  LogMoves(1);
  RunFor(40s);
  // While the first request is open, the second move has to wait, although its own 15 s are long
  // over.
  EXPECT_THAT(TakeDeliveredNames(), ElementsAre("Move"));

  Restart();
  LaunchOnline();
  RunFor(31s);
  // The unanswered move was not confirmed, so it stays in the file and comes again together with
  // the one that waited.
  EXPECT_THAT(TakeDeliveredNames(), Contains("Move").Times(2));
}

TEST_F(EventDeliveryTest, BannerImpressionsWaitForTheNextBatch) {
  LaunchAndSettle();
  // The delay is in milliseconds: the move logged below brings the batch within 0.6 s.
  SetRemote(R"({"analytics_batching_delay": 500})");
  // A banner impression does not start the wait for a batch. It lies in the queue until another
  // event does, then goes ahead of it.
  SDK::Analytics().LogEvent(AnalyticEvents::AdImpressionBanner);
  RunFor(2s);
  EXPECT_THAT(TakeBatches(), IsEmpty());
  LogMoves(1);
  RunFor(0.6s);
  EXPECT_THAT(TakeDeliveredNames(), ElementsAre("Ad_Impression_Banner", "Move"));
}

TEST_F(EventDeliveryTest, RefusesFieldsThatAreTooLong) {
  LaunchAndSettle();
  Analytics& analytics = SDK::Analytics();
  for (const auto& [field, limit] : {std::pair{&Event::GameType, 32},
                                     {&Event::ScreenName, 32},
                                     {&Event::ArgumentType, 32},
                                     {&Event::ArgumentValue, 255},
                                     {&Event::Subgame, 24}}) {
    Event fitting{.Name = "Fits"}, tooLong{.Name = "Too_Long"};
    // Limits count UTF-16 units, not bytes. For a limit of 32, 31 letters and "é" make 32 units
    // and fit, though they are 33 bytes; the emoji takes two units and makes 33.
    fitting.*field = std::string(limit - 1, 'x') + "é";
    tooLong.*field = std::string(limit - 1, 'x') + "😀";
    analytics.LogEvent(tooLong);
    analytics.LogEvent(fitting);
  }
  for (const int length : {0, 256, 255}) analytics.LogEvent(std::string(length, 'n'));
  RunFor(15.1s);

  const std::vector<Json> batches = TakeBatches();
  EXPECT_THAT(Column<std::string>(batches, "name"),
              ElementsAre("Fits", "Fits", "Fits", "Fits", "Fits", std::string(255, 'n')));
  const std::vector<int> ids = Column<int>(batches, "id");
  EXPECT_EQ(ids.back() - ids.front(), 5) << "a refused event draws no number";
  // Five fields and the name of 256 characters; the empty name is refused without this message.
  EXPECT_EQ(CountLogged("characters limit. Event will not be logged"), 6);
}

TEST_F(EventDeliveryTest, ADamagedFileIsReplacedAndReported) {
  SDK::Init();
  // Ending the run leaves a well-formed file on disk, which the cases below damage in different
  // ways.
  Restart();
  const std::string sound = Slot<Files>().Read(QueuePath());
  const std::pair<std::string, const char*> cases[] = {
      {std::string(), "zen::FileError"},
      {sound.substr(0, 500), "zen::DamagedData"},
      {std::string(sound.size(), '\xff'), "zen::DamagedData"},
      {std::string(sound).replace(45, 4, "\xff\xff\xff\x7f"), "zen::DamagedData"},
  };
  for (const auto& [damaged, error] : cases) {
    Slot<Files>().Write(QueuePath(), damaged);
    LaunchOnline();
    RunFor(2.2s);
    const std::vector<Json> batches = TakeBatches();
    const std::vector<std::string> names = Column<std::string>(batches, "name");
    ASSERT_EQ(names.size(), events_.All().size() + 1);
    // The error report takes the place of the usual "BinaryQueueLoaded", so the count is still one
    // above events_.
    EXPECT_EQ(names[0], "Analytics_LoadQueue_Exception");
    EXPECT_EQ(batches[0][0]["payload"]["exception"], error);
    // The file is back at its full size, even where the damaged one was empty or cut short.
    EXPECT_EQ(std::filesystem::file_size(QueuePath()), sound.size());
    Restart();
  }
}

TEST_F(EventDeliveryTest, ARecordThatIsNoLongerJsonIsLeftOutAndHoldsUpNoOther) {
  std::vector<int> moves = LeaveMovesUnsent(60);
  std::string bytes = Slot<Files>().Read(QueuePath());
  for (const auto& [move, damage] : {std::pair{3, '\0'}, {4, '\xff'}, {55, '"'}}) {
    // Overwrites the n of the member name, so the record keeps its length and only its JSON
    // breaks. The closing brace in the search text keeps move 3 from matching 30.
    bytes[bytes.find(fmt::format(R"("n":{}}})", move)) + 1] = damage;
    std::erase(moves, move);
  }
  Slot<Files>().Write(QueuePath(), bytes);
  LaunchOnline();
  RunFor(31s);
  EXPECT_EQ(TakeDeliveredMoves(), moves);
  EXPECT_EQ(CountLogged("A stored event is damaged"), 3);

  Restart();
  LaunchOnline();
  RunFor(2.2s);
  EXPECT_EQ(TakeDeliveredNames().size(), events_.All().size() + 1) << "they left the file with their batches";
}

TEST_F(EventDeliveryTest, EventsOfEarlierRunsOutliveAFileThatFailsInThisOne) {
  for (const FileStep failing : {FileStep::Write, FileStep::Read}) {
    const std::vector<int> moves = LeaveMovesUnsent(120);
    LaunchOnline();
    // Stops just short of the sending at half a minute, so the fault set next hits the removal of
    // sent batches and not the loading of the file.
    RunFor(29s);
    // In the midst of removing the first batch, or at its end.
    Slot<Files>().Intercept([failing, path = QueuePath(), spared = failing == FileStep::Read ? 20 : 0](
                                FileStep step, const FilePath& file) mutable {
      // The counter moves just for the matching file and step. With 0 the first write fails, with
      // 20 the twenty-first read, and it fails once, as the counter then goes below zero.
      const bool fails = file == path && step == failing && spared-- == 0;
      return fails ? std::make_error_code(std::errc::io_error) : std::error_code();
    });
    RunFor(2s);
    EXPECT_FALSE(Slot<Files>().Exists(QueuePath()));
    // Equality rules out both loss and repetition: the records still unsent must go on from memory
    // once the file is gone.
    EXPECT_EQ(TakeDeliveredMoves(), moves);
    Restart();
  }
}

TEST_F(EventDeliveryTest, EventsThatJoinADeepBacklogArriveInOrderPastItsWarning) {
  std::vector<int> moves = LeaveMovesUnsent(110);
  LaunchOnline();
  LogMoves(110);
  // The new moves are numbered from 0 again, so the expected list is 0 to 109 twice, the older run
  // first.
  for (int move = 0; move < 110; ++move) moves.push_back(move);
  RunFor(31s);
  EXPECT_EQ(TakeDeliveredMoves(), moves);
}

TEST_F(EventDeliveryTest, AFileThatIsLostUnderTheAppHoldsUpNoLaterEvent) {
  LeaveMovesUnsent(120);
  LaunchOnline();
  RunFor(29s);
  // Emptied behind the queue's back while the app runs. The test asks nothing about the old moves,
  // just that a later event still gets through.
  std::filesystem::resize_file(QueuePath(), 0);
  RunFor(2s);
  SDK::Analytics().LogEvent("Later \xff");
  RunFor(16s);
  // The byte that is not valid UTF-8 arrives as the replacement character instead of spoiling the
  // batch.
  EXPECT_THAT(TakeDeliveredNames(), Contains("Later \uFFFD"));
}

TEST_F(EventDeliveryTest, AFullDiskCostsTheFileButNoEvent) {
  LaunchAndSettle();
  Slot<Files>().Intercept(FullDisk());
  LogMoves(2);
  RunFor(15.1s);
  // The first move meets the full disk, which puts the report right behind it. The second move
  // follows from memory, with no second report.
  EXPECT_THAT(TakeDeliveredNames(), ElementsAre("Move", "Analytics_SaveQueue_Exception", "Move"));
  EXPECT_FALSE(Slot<Files>().Exists(QueuePath()));

  Restart();
  // Set before the launch this time, so the queue has no usable file from the start.
  Slot<Files>().Intercept(FullDisk());
  LaunchOnline();
  RunFor(31s);
  EXPECT_THAT(TakeDeliveredNames(), Contains("App_Start_Time"));
}

TEST_F(EventDeliveryTest, WaitsForTheDiskOnlyAtAPauseAndReportsASlowWriteOnce) {
  LaunchAndSettle();
  Slot<Files>().Intercept([path = QueuePath()](FileStep step, const FilePath& file) {
    if (file != path) return std::error_code();
    if (step == FileStep::Sync) Log::Info("queue synced");
    // Moves the clock on by 60 ms inside each write, which makes the write look slow without any
    // real waiting.
    if (step == FileStep::Write) Slot<Clock>().Skip(60ms);
    return std::error_code();
  });
  LogMoves(2);
  RunFor(15.1s);
  EXPECT_THAT(TakeDeliveredNames(), ElementsAre("Move", "Analytics_SaveQueue_TooMuchTime", "Move"));
  // Two events were written and none was synced; the sync comes with the pause below, exactly
  // once.
  EXPECT_FALSE(Logged("queue synced"));
  PauseFor(1s);
  EXPECT_EQ(CountLogged("queue synced"), 1);
}

}  // namespace
}  // namespace zen

/*
 * Checks the objects that tell whether work is under way: a single indicator, one that wraps a
 * task, one that sums up several others, and a queue that takes processes one after another. The
 * tests end the work by hand, through Dispose or a CompletionSource, and move time on with RunFor.
 * Most expectations are therefore about what happens within the same call and what waits for a
 * delay.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "datakit/process_task_indicator.h"
#include "datakit/processes_holder_indicator.h"
#include "datakit/processes_queue.h"
#include "engine/core/waits.h"
#include "support/engine/engine_test.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ProcessIndicatorTest : public EngineTest {};

TEST_F(ProcessIndicatorTest, WhenFinishRunsOnce100MsAfterTheNextEndAndNeverForAnInactiveIndicator) {
  ProcessIndicator popup{true};
  int finished = 0;
  popup.WhenFinish([&] { ++finished; });
  // The indicator is active already, so this second Activate adds nothing to undo: the one Dispose
  // below ends it.
  popup.Activate();
  popup.Dispose();
  RunFor(80ms);
  EXPECT_EQ(finished, 0);
  RunFor(30ms);
  EXPECT_EQ(finished, 1);
  // The callback was used up by the first end, so a second round leaves the count at 1.
  popup.Activate();
  popup.Dispose();
  RunFor(200ms);
  EXPECT_EQ(finished, 1);

  // Registered while inactive, the callback is dropped rather than kept for the next round.
  popup.WhenFinish([&] { ++finished; });
  popup.Activate();
  popup.Dispose();
  RunFor(200ms);
  EXPECT_EQ(finished, 1);
}

TEST_F(ProcessIndicatorTest, WaitFinishCompletesAtOnceForAnInactiveIndicatorAndAfterAVanishedOne) {
  ProcessIndicator idle;
  EXPECT_TRUE(idle.WaitFinish().IsDone());

  ProcessIndicator work{true};
  const Task<bool> waited = work.WaitFinish();
  work.Dispose();
  RunFor(110ms);
  EXPECT_TRUE(waited.Result());

  auto vanishing = std::make_unique<ProcessIndicator>(true);
  const Task<bool> orphan = vanishing->WaitFinish();
  // Destroying an active indicator counts as its end: the waiting task still completes with true
  // after the usual delay.
  vanishing.reset();
  RunFor(110ms);
  EXPECT_TRUE(orphan.Result());
}

class TaskIndicatorTest : public EngineTest {
 protected:
  // Stands in for the real work: notes the argument and leaves the task open until the test
  // completes it. Since answers_ grows with the runs started, its index counts starts and not
  // calls of Run.
  Task<int> Answer(int argument) {
    calls_.push_back(argument);
    CompletionSource<int> answer;
    // The stored copy and the local source share one task, so completing the copy ends the task
    // returned here.
    answers_.push_back(answer);
    return answer.GetTask();
  }

  std::vector<int> calls_;
  std::vector<CompletionSource<int>> answers_;
  // Declared last so that it is destroyed first, while the two lists its function writes to still
  // exist.
  ProcessTaskIndicator<int, int> indicator_{[this](int argument) { return Answer(argument); }};
};

TEST_F(TaskIndicatorTest, RunIsSharedWhileUnderWayAndStartsAnewAfterwards) {
  const Task<int> first = indicator_.Run(1);
  // Joins run 1, so the argument 2 is dropped and both callers receive 10.
  const Task<int> second = indicator_.Run(2);
  EXPECT_TRUE(indicator_.Active());
  answers_[0].Complete(10);
  EXPECT_EQ(first.Result(), 10);
  EXPECT_EQ(second.Result(), 10);
  EXPECT_FALSE(indicator_.Active());

  const Task<int> third = indicator_.Run(3);
  EXPECT_THAT(calls_, ElementsAre(1, 3));
  // Run 3 is the second start, hence index 1.
  answers_[1].Complete(30);
  EXPECT_EQ(third.Result(), 30);
}

TEST_F(TaskIndicatorTest, ADiscardingRunForgetsTheOneUnderWayWhichStillEndsItsIndicator) {
  const Task<int> forgotten = indicator_.Run(1);
  // The flag makes this call start its own work instead of joining run 1.
  const Task<int> fresh = indicator_.Run(2, true);
  EXPECT_THAT(calls_, ElementsAre(1, 2));
  answers_[0].Complete(10);
  EXPECT_EQ(forgotten.Result(), 10);
  // Run 2 is still open, but the end of run 1 has already switched the indicator off. The next Run
  // therefore starts a third piece of work and does not join run 2.
  EXPECT_FALSE(indicator_.Active());
  const Task<int> third = indicator_.Run(3);
  EXPECT_THAT(calls_, ElementsAre(1, 2, 3));
  answers_[1].Complete(20);
  answers_[2].Complete(30);
  EXPECT_EQ(fresh.Result() + third.Result(), 50);
}

TEST_F(TaskIndicatorTest, AFailedRunGivesItsStarterTheDefaultAndItsJoinersTheFailure) {
  const Task<int> starter = indicator_.Run(1);
  const Task<int> joiner = indicator_.Run(2);
  answers_[0].Fail(std::make_exception_ptr(std::runtime_error("offline")));
  // The caller that started the work gets a default int and the error goes to the log; a caller
  // that joined must handle the exception itself.
  EXPECT_EQ(starter.Result(), 0);
  EXPECT_THROW(joiner.Result(), std::runtime_error);
  EXPECT_TRUE(Logged("Task Exception (ProcessTaskIndicator): offline"));
  EXPECT_FALSE(indicator_.Active());
}

TEST_F(TaskIndicatorTest, QueuedRunsFollowEachOtherAndAFailureFailsThoseWaiting) {
  const Task<int> a = indicator_.RunQueued(1);
  const Task<int> b = indicator_.RunQueued(2);
  const Task<int> c = indicator_.RunQueued(3);
  EXPECT_THAT(calls_, ElementsAre(1));
  // Completing one run starts the next within this call. The order matters, because answers_[1]
  // does not exist before it.
  answers_[0].Complete(10);
  EXPECT_THAT(calls_, ElementsAre(1, 2));
  answers_[1].Complete(20);
  answers_[2].Complete(30);
  EXPECT_EQ(a.Result() + b.Result() + c.Result(), 60);

  const Task<int> failing = indicator_.RunQueued(4);
  const Task<int> behind = indicator_.RunQueued(5);
  const Task<int> last = indicator_.RunQueued(6);
  const Task<> waited = indicator_.Wait();
  // Run 4 is the fourth start, hence index 3. Its failure also fails 5 and 6, which are not
  // started, so calls_ ends at 4.
  answers_[3].Fail(std::make_exception_ptr(std::runtime_error("refused")));
  for (const Task<int>& task : {failing, behind, last}) EXPECT_THROW(task.Result(), std::runtime_error);
  EXPECT_THROW(waited.Result(), std::runtime_error);
  EXPECT_THAT(calls_, ElementsAre(1, 2, 3, 4));
  EXPECT_FALSE(indicator_.Active());

  // The failure does not stay with the queue: a new run starts normally, and once it is done Wait
  // has nothing left to report.
  const Task<int> after = indicator_.RunQueued(7);
  answers_[4].Complete(70);
  EXPECT_EQ(after.Result(), 70);
  EXPECT_TRUE(indicator_.Wait().IsDone());
}

TEST_F(TaskIndicatorTest, AnIndicatorDestroyedMidRunCancelsItsCallersAndLeavesTheWorkAlone) {
  auto indicator = std::make_unique<ProcessTaskIndicator<int, int>>([this](int argument) { return Answer(argument); });
  const Task<int> run = indicator->Run(1);
  const Task<int> queued = indicator->RunQueued(2);
  indicator.reset();
  RunFrames();
  EXPECT_EQ(run.Status(), TaskStatus::Cancelled);
  EXPECT_EQ(queued.Status(), TaskStatus::Cancelled);
  // The work outlives its indicator, so its late result must find nobody to deliver to.
  answers_[0].Complete(1);
  RunFrames();
}

TEST_F(TaskIndicatorTest, TheShortFormsTakeNoArgumentOrGiveNoResult) {
  CompletionSource<> done;
  int runs = 0;
  ProcessTaskIndicator<> plain{[&] {
    ++runs;
    return done.GetTask();
  }};
  const Task<> first = plain.Run();
  const Task<> joined = plain.Run();
  done.Complete();
  EXPECT_TRUE(first.IsDone() && joined.IsDone());
  EXPECT_EQ(runs, 1);

  ProcessTaskIndicator<std::string> named{[] { return Task<std::string>::Completed("kerrowa"); }};
  EXPECT_EQ(named.Run().Result(), "kerrowa");
}

class HolderIndicatorTest : public EngineTest {};

TEST_F(HolderIndicatorTest, IsActiveWhileAnyProcessIsAndFinishesAtOnce) {
  ProcessIndicator a{true}, b;
  ProcessesHolderIndicator holder{{&a, &b}};
  // The holder now watches three processes: a and c are active, b joins them on the next line.
  ProcessIndicator& c = holder.ActivateNewProcess();
  b.Activate();
  int finished = 0;
  holder.WhenFinish([&] { ++finished; });
  a.Dispose();
  c.Dispose();
  EXPECT_TRUE(holder.Active());
  b.Dispose();
  EXPECT_FALSE(holder.Active());
  // Unlike a single indicator, the holder calls back within the last Dispose, with no delay to run
  // through.
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(holder.WaitFinish().IsDone());

  holder.AppendProcess(a);
  a.Activate();
  const Task<bool> waited = holder.WaitFinish();
  a.Dispose();
  EXPECT_TRUE(waited.Result());

  auto popup = std::make_unique<ProcessIndicator>(true);
  holder.AppendProcess(*popup);
  // A watched indicator may go first; the holder then stops counting it.
  popup.reset();
  EXPECT_FALSE(holder.Active());
}

class ProcessesQueueTest : public EngineTest {
 protected:
  // Makes a getter that counts its calls and hands the process to the test through made. That
  // variable is filled when the queue calls the getter, so until then it says nothing about the
  // process, and it must outlive the getter.
  ProcessesQueue::ProcessGetter Popup(std::shared_ptr<ProcessIndicator>& made, bool active = true) {
    return [this, &made, active] {
      ++calls_;
      return made = std::make_shared<ProcessIndicator>(active);
    };
  }

  int calls_ = 0;
};

TEST_F(ProcessesQueueTest, TakesOneProcessAtATimeWithItsPauseBetween) {
  ProcessesQueue queue{1};
  std::shared_ptr<ProcessIndicator> first, second;
  queue.Push(Popup(first));
  queue.Push(Popup(second));
  EXPECT_EQ(calls_, 1);
  first->Dispose();
  // The pause is one second: 950 ms is too early, 950 + 60 = 1010 ms is enough.
  RunFor(950ms);
  EXPECT_EQ(calls_, 1);
  RunFor(60ms);
  EXPECT_EQ(calls_, 2);
  EXPECT_TRUE(second->Active());
}

TEST_F(ProcessesQueueTest, WithoutAPauseTheNextIsTakenInTheSameChangeAndDeadProcessesArePassedOver) {
  ProcessesQueue queue{0};
  std::shared_ptr<ProcessIndicator> first, idle, third;
  // An empty getter is skipped, and the inactive process after it is fetched but does not hold the
  // queue up. That makes one call, and the next push is served at once as the second.
  queue.Push(nullptr);
  queue.Push(Popup(idle, false));
  EXPECT_EQ(calls_, 1);
  queue.Push(Popup(first));
  queue.Push(Popup(third));
  EXPECT_EQ(calls_, 2);
  first->Dispose();
  EXPECT_EQ(calls_, 3);
  EXPECT_TRUE(third->Active());
}

TEST_F(ProcessesQueueTest, APushDuringThePauseStartsAtOnceAndTheEndOfThePauseFindsTheQueueBusy) {
  ProcessesQueue queue{1};
  std::shared_ptr<ProcessIndicator> first, second, third;
  queue.Push(Popup(first));
  first->Dispose();
  RunFor(500ms);
  // Half a second into the pause nothing is active, so this push does not wait for the rest of it;
  // the third then queues behind the second.
  queue.Push(Popup(second));
  queue.Push(Popup(third));
  EXPECT_EQ(calls_, 2);
  // The pause left by the first process runs out in here. It must not fetch the third while the
  // second is active.
  RunFor(1s);
  EXPECT_EQ(calls_, 2);
}

TEST_F(ProcessesQueueTest, AQueueDestroyedDuringItsPauseTakesNothingMore) {
  auto queue = std::make_unique<ProcessesQueue>(1);
  std::shared_ptr<ProcessIndicator> first, second;
  queue->Push(Popup(first));
  queue->Push(Popup(second));
  first->Dispose();
  queue.reset();
  RunFor(2s);
  EXPECT_EQ(calls_, 1);
  // The process outlives its queue, so its end must no longer reach the destroyed queue.
  first->Activate();
  first->Dispose();
}

}  // namespace
}  // namespace zen

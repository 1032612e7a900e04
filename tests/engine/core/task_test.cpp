/*
 * Follows coroutines from their start, which runs at once inside the call, to completion, failure
 * or cancellation. A task carries its result or exception to its awaiters, and a failure that
 * nobody awaits goes to the log. Member coroutines end with their object, and all that still wait
 * end with the engine.
 */
#include "engine/core/task.h"

#include "engine/core/scheduler.h"
#include "engine/core/scope_exit.h"
#include "engine/core/waits.h"
#include "support/engine/engine_test.h"

namespace zen {
namespace {

using testing::ElementsAre;
using TaskTest = EngineTest;

Task<int> Doubled(Task<int> source) { co_return 2 * co_await source; }

Task<int> FailAfter(Task<> wait) {
  co_await wait;
  throw std::runtime_error("broken");
}

struct Worker : Object {
  Task<> Work(Task<> wait, std::vector<std::string>* trace) {
    // Destroying the suspended coroutine runs this guard as well, so "unwound" without "resumed"
    // marks a coroutine that was ended during its wait.
    const ScopeExit guard([trace] { trace->push_back("unwound"); });
    co_await wait;
    trace->push_back("resumed");
  }

  Task<> EndSelf(std::unique_ptr<Worker>* owner, bool* wentOn) {
    // Destroys this object while its method runs. From here on only parameters and locals may be
    // used, as they live in the coroutine's frame.
    owner->reset();
    // The awaited task is already complete, yet the coroutine must stop here, since its owner has
    // gone.
    co_await Task<>();
    *wentOn = true;
  }
};

TEST_F(TaskTest, RunsAtOnceAndResumesEveryAwaiterInsideTheCompletion) {
  EXPECT_EQ(Doubled(Task<int>::Completed(4)).Result(), 8);

  CompletionSource<int> source;
  const auto first = Doubled(source.GetTask());
  const auto second = Doubled(Doubled(source.GetTask()));
  EXPECT_FALSE(first.IsDone());
  source.Complete(3);
  // A source completes once; this second value is ignored, so the results stay 6 and 12.
  source.Complete(5);
  EXPECT_EQ(first.Result(), 6);
  EXPECT_EQ(second.Result(), 12);
  EXPECT_EQ(Slot<Scheduler>().CoroutineCount(), 0u);
}

TEST_F(TaskTest, AFailureReachesItsAwaitersOrElseTheLog) {
  EXPECT_THROW(Doubled(FailAfter({})).Result(), std::runtime_error);
  // Outcome turns the failure into a status, which counts as having seen it, so the log stays
  // empty.
  EXPECT_EQ(Outcome(FailAfter({})).Result(), TaskStatus::Failed);
  EXPECT_THAT(TakeUnhandled(), ElementsAre());

  // The failure passes from the inner task to Doubled, which nobody awaits, so "broken" is logged
  // once and not twice.
  Doubled(FailAfter(NextFrame()));
  RunFrames();
  EXPECT_THAT(TakeUnhandled(), ElementsAre("broken"));
}

TEST_F(TaskTest, AMemberCoroutineIsUnwoundWithItsOwner) {
  std::vector<std::string> trace;
  auto worker = std::make_unique<Worker>();
  const auto outcome = Outcome(worker->Work(Delay(1s), &trace));
  worker.reset();
  EXPECT_THAT(trace, ElementsAre("unwound"));
  RunFor(2s);
  EXPECT_THAT(trace, ElementsAre("unwound"));
  EXPECT_EQ(outcome.Result(), TaskStatus::Cancelled);
}

TEST_F(TaskTest, ACoroutineThatEndsItsOwnOwnerStopsAtItsNextWait) {
  auto worker = std::make_unique<Worker>();
  bool wentOn = false;
  EXPECT_EQ(worker->EndSelf(&worker, &wentOn).Status(), TaskStatus::Cancelled);
  EXPECT_FALSE(wentOn);
}

TEST_F(TaskTest, AnAbandonedSourceCancelsItsAwaiters) {
  // The source is a temporary and dies at the end of this statement, with nobody left to complete
  // its task.
  const auto task = Doubled(CompletionSource<int>().GetTask());
  RunFrames();
  EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
}

TEST_F(TaskTest, OnlyRealDelaysRunOnDuringAPause) {
  const auto game = Delay(1s);
  const auto first = WhenAny(game, RealDelay(30s));
  PauseFor(1min);
  RunFrames(59);
  // The result is the index of the task that ended first: 1 is the real delay.
  EXPECT_EQ(first.Result(), 1u);
  EXPECT_FALSE(game.IsDone());
  RunFrames();
  EXPECT_TRUE(game.IsDone());
}

Task<> Noted(Task<> wait, std::vector<std::string>* trace) {
  co_await wait;
  trace->push_back("went on");
}

TEST_F(TaskTest, ADelayOfNothingGoesOnInsideTheCall) {
  // NaN compares false with everything, so it needs the same care as zero and negative spans to
  // end up as no wait.
  for (const Seconds span : {Seconds(0), Seconds(-1), Seconds(std::nan(""))}) {
    std::vector<std::string> trace;
    Noted(Delay(span), &trace);
    Noted(RealDelay(span), &trace);
    EXPECT_THAT(trace, ElementsAre("went on", "went on")) << span.count();
  }
}

TEST_F(TaskTest, CancellationEndsADelayAtOnce) {
  const CancellationSource cancellation;
  const auto delay = RealDelay(1h, cancellation);
  cancellation.Cancel();
  EXPECT_EQ(delay.Status(), TaskStatus::Cancelled);
}

TEST_F(TaskTest, ARestartUnwindsWhatStillWaits) {
  std::vector<std::string> trace;
  // Outlives the restart, so the unwinding comes from the engine's end and not from the owner's.
  Worker worker;
  worker.Work(Delay(1h), &trace);
  Restart();
  EXPECT_THAT(trace, ElementsAre("unwound"));
}

}  // namespace
}  // namespace zen

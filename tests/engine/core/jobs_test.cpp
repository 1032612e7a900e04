/*
 * Runs jobs on threads of their own and checks how their results, progress and exceptions come
 * back to the main thread. Start ties a job to an owner; its outcome is handed over while a frame
 * runs, not when the thread finishes. Most tests use CountUntilStopped, which ends only on a stop
 * request, so a flag found set proves that the request arrived and that the thread was waited for.
 */
#include "engine/core/jobs.h"

#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/core/frame_loop.h"
#include "engine/core/waits.h"
#include "engine/scene/component.h"
#include "support/engine/engine_test.h"

namespace zen {
namespace {

using testing::ElementsAre;
using JobsTest = EngineTest;
using Flag = std::shared_ptr<std::atomic<bool>>;

// Reports after each element, so the last report is n/n, exactly 1, which the first test compares
// without tolerance. An empty vector gives 0 and reports no progress.
int SumOf(JobContext& job, std::vector<int> values) {
  int sum = 0;
  for (std::size_t index = 0; index < values.size(); ++index) {
    sum += values[index];
    job.ReportProgress(static_cast<float>(index + 1) / static_cast<float>(values.size()));
  }
  return sum;
}

/// Counts until it is stopped, and tells when its thread is done with it.
int CountUntilStopped(JobContext& job, Flag ended) {
  int count = 0;
  while (!job.IsStopRequested()) {
    ++count;
    std::this_thread::yield();
  }
  // Set after the loop and just before the return, so a test that reads true right after a stop
  // knows the thread had left its loop.
  ended->store(true);
  return count;
}

// Shared ownership keeps the flag alive for the job's thread and the test alike, whichever lets go
// of it last.
Flag MakeFlag() { return std::make_shared<std::atomic<bool>>(false); }

TEST_F(JobsTest, AResultAndItsProgressArriveOnTheMainThreadInTheArrivalsPhase) {
  auto& jobs = Slot<Jobs>();
  const auto first = jobs.Start(*this, &SumOf, std::vector{1, 2, 3});
  const auto second = jobs.Start(*this, [](JobContext& job) { return job.Id(); });
  EXPECT_NE(first.Id(), second.Id());

  // Blocks until both threads have finished, yet both jobs still count as running: only the frame
  // below delivers what they made.
  jobs.WaitForResults();
  EXPECT_FALSE(first.IsDone());
  EXPECT_EQ(jobs.CountRunning(), 2u);
  Slot<FrameLoop>().RunFrame();
  EXPECT_EQ(first.Result(), 6);
  EXPECT_EQ(first.Progress(), 1.0f);
  EXPECT_EQ(second.Result(), second.Id());
  EXPECT_EQ(jobs.CountRunning(), 0u);
}

TEST_F(JobsTest, AStoppedJobEndsWithWhatItHas) {
  const Flag ended = MakeFlag();
  const auto job = Slot<Jobs>().Start(*this, &CountUntilStopped, ended);
  // A stop is a request and no cancellation: the job returns its count normally, and Result gives
  // that value.
  job.Stop();
  RunFrames();
  EXPECT_TRUE(ended->load());
  EXPECT_GE(job.Result(), 0);
}

TEST_F(JobsTest, WhatAJobThrowsReachesItsAwaitersOrElseTheLog) {
  const auto fail = [](JobContext&) -> int { throw std::runtime_error("no solution"); };
  const auto awaited = Slot<Jobs>().Start(*this, fail);
  // The handle is dropped at once, so this exception has no awaiter. Both jobs throw the same
  // text, but the log must hold it once, for this job alone.
  Slot<Jobs>().Start(*this, fail);
  RunFrames();
  EXPECT_THROW(
      {
        try {
          awaited.Result();
        } catch (const std::runtime_error& error) {
          EXPECT_STREQ(error.what(), "no solution");
          // Thrown on after its text was checked, so that EXPECT_THROW still sees the exception
          // and its type.
          throw;
        }
      },
      std::runtime_error);
  EXPECT_THAT(TakeUnhandled(), ElementsAre("no solution"));
}

TEST_F(JobsTest, AJobIsStoppedAndJoinedWhenItsOwnerGoesOrItsTaskIsCancelled) {
  auto owner = std::make_unique<Object>();
  const Flag ownedEnded = MakeFlag(), cancelledEnded = MakeFlag();
  const auto owned = Slot<Jobs>().Start(*owner, &CountUntilStopped, ownedEnded);
  const auto cancelled = Slot<Jobs>().Start(*this, &CountUntilStopped, cancelledEnded);
  const auto outcome = Outcome(owned);

  owner.reset();
  // Read with no frame in between: destroying the owner must itself stop the thread and wait for
  // it. The same holds for Cancel below.
  EXPECT_TRUE(ownedEnded->load());
  cancelled.Cancel();
  EXPECT_TRUE(cancelledEnded->load());
  RunFrames();
  EXPECT_EQ(outcome.Result(), TaskStatus::Cancelled);
  EXPECT_EQ(cancelled.Status(), TaskStatus::Cancelled);
  EXPECT_EQ(Slot<Jobs>().CountRunning(), 0u);
}

TEST_F(JobsTest, TheEndOfTheEngineStopsAndJoinsItsJobs) {
  const Flag ended = MakeFlag();
  Slot<Jobs>().Start(*this, &CountUntilStopped, ended);
  Restart();
  EXPECT_TRUE(ended->load());
}

/// Waits for a job in a member coroutine, which ends with the component.
class Solver : public Component {
 public:
  Task<> Solve(Flag ended, std::vector<std::string>* trace) {
    const int count = co_await Slot<Jobs>().Start(*this, &CountUntilStopped, ended);
    trace->push_back(std::to_string(count));
  }
};

TEST_F(JobsTest, ANodeDestroyedInTheMiddleOfAJobStopsItAndNeverHearsOfItsEnd) {
  std::vector<std::string> trace;
  const Flag ended = MakeFlag();
  Node& node = Scene().AddChild("solver");
  const auto solving = node.Add<Solver>().Solve(ended, &trace);
  node.Destroy();
  Slot<FrameLoop>().RunFrame();
  EXPECT_TRUE(ended->load());
  RunFrames(2);
  EXPECT_EQ(solving.Status(), TaskStatus::Cancelled);
  // A resumed coroutine would have pushed its count, so an empty trace shows that Solve did not go
  // on after its wait.
  EXPECT_THAT(trace, ElementsAre());
}

/// Stands for a search that starts a further search on a thread of its own, as a level maker does.
int SearchTwice(JobContext& job, Flag innerEnded) {
  auto inner = job.Spawn(&CountUntilStopped, std::move(innerEnded));
  auto failing = job.Spawn([](JobContext&) { throw std::invalid_argument("bad board"); });
  try {
    // Waits for the sub-job and throws its exception here, on the outer job's thread, where it can
    // be caught like any other.
    failing.Take();
  } catch (const std::invalid_argument&) {
    // Doubles as a signal: the test polls for 0.5 to learn that the exception was caught before it
    // stops the job.
    job.ReportProgress(0.5f);
  }
  while (!job.IsStopRequested()) std::this_thread::yield();
  // The inner job ends only on a stop request of its own context, so this returns only if stopping
  // the outer job stops the inner one too.
  return inner.Take();
}

TEST_F(JobsTest, AJobsOwnSubJobsFailToItAndStopWithIt) {
  const Flag innerEnded = MakeFlag();
  const auto job = Slot<Jobs>().Start(*this, &SearchTwice, innerEnded);
  // Frames without waiting, for the job runs until it is stopped.
  for (int frame = 0; frame < 10'000 && job.Progress() != 0.5f; ++frame) {
    Slot<FrameLoop>().RunFrame();
    // With at least a millisecond a frame, 10,000 frames give the job ten seconds or more to
    // report before the expectation below fails.
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(job.Progress(), 0.5f);
  job.Stop();
  RunFrames();
  EXPECT_TRUE(innerEnded->load());
  EXPECT_GE(job.Result(), 0);
}

}  // namespace
}  // namespace zen

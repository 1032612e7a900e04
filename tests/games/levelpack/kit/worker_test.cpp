/*
 * Checks how background jobs start, stop and report back, along with the queue of main-thread
 * actions and routines that host themselves. A job is put on a host node or started under an
 * owner, works on a thread of its own, and has its end told while frames run. The tests therefore
 * poll a worker's progress without frames to catch it at work, and run frames to see it finish.
 * Counter is a plain job that can stop or throw on request, and Maker is one that starts another
 * job from within its own.
 */
#include "games/levelpack/kit/threads/worker.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/waits.h"
#include "games/levelpack/kit/threads/invoke_on_main_thread.h"
#include "games/levelpack/kit/threads/routine_starter.h"
#include "support/engine/engine_test.h"

namespace zen::levelpack {
namespace {

using testing::ElementsAre;
using WorkerTest = EngineTest;

/// Counts its steps and reports each as progress; stops itself after `stopAfter` steps, or else runs until stopped.
class Counter : public Worker {
 public:
  // A stopAfter of 0 means that the job never stops itself. throwIn names the method that throws,
  // and an empty one lets both run through.
  explicit Counter(int stopAfter = 0, std::string throwIn = {}) : stopAfter_(stopAfter), throwIn_(std::move(throwIn)) {}

  // The worker's thread writes these while the test's thread reads them, hence the atomics.
  std::atomic<int> begun = 0, steps = 0;
  /// Whether `Stopped` read true when `OnStopped` ran.
  std::atomic<bool> stoppedWhenTold = false;

 protected:
  void Begin() override {
    // Counted before the throw, so a Begin that fails still counts as begun.
    ++begun;
    if (throwIn_ == "Begin") throw std::runtime_error("no board");
  }
  void DoWork() override {
    // Progress here is the number of steps taken, not a fraction, which is what ReachesStep
    // compares with.
    SetProgress(static_cast<float>(++steps));
    if (throwIn_ == "DoWork" && steps == 2) throw std::invalid_argument("bad move");
    // Stop is a request: the current step still runs to its end, and no further one begins.
    if (stopAfter_ > 0 && steps >= stopAfter_) Stop();
    std::this_thread::yield();
  }

 private:
  int stopAfter_;
  std::string throwIn_;
};

std::shared_ptr<Counter> MakeCounter(int stopAfter = 0, std::string throwIn = {}) {
  auto counter = std::make_shared<Counter>(stopAfter, std::move(throwIn));
  // The callback holds a plain pointer, because a shared one stored inside its own object would
  // keep the counter alive for good and spoil the use count that a later test checks.
  counter->OnStopped = [raw = counter.get()] { raw->stoppedWhenTold = raw->Stopped(); };
  return counter;
}

/// Waits, without frames, until the worker has taken that many steps.
bool ReachesStep(const Worker& worker, float step) {
  // The limit is in real time, since no frames run here; a worker that never gets going fails the
  // test instead of hanging it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (worker.Progress() < step) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

TEST_F(WorkerTest, AJobThatStopsItselfEndsOnTheMainThreadOnceAndItsObjectGoes) {
  const auto counter = MakeCounter(3);
  std::vector<std::string> finished;
  WorkerBehaviour::StartWorker(counter, [&](Worker& worker) {
    // Joins the progress and the error, so the expected "3 " means three steps and an empty error.
    // A single entry also shows that the callback ran once.
    finished.push_back(std::to_string(static_cast<int>(worker.Progress())) + " " + worker.Error());
  });
  // The host node exists as soon as the job is started and is removed after the job has ended.
  EXPECT_NE(Scene().Find("worker"), nullptr);
  RunFrames(3);
  EXPECT_THAT(finished, ElementsAre("3 "));
  EXPECT_EQ(counter->steps, 3);
  EXPECT_TRUE(counter->stoppedWhenTold);
  EXPECT_EQ(Scene().Find("worker"), nullptr);
}

TEST_F(WorkerTest, AJobStoppedInTheMiddleEndsAfterTheStepInProgress) {
  const auto counter = MakeCounter();
  int finished = 0;
  WorkerBehaviour::StartWorker(counter, [&](Worker&) { ++finished; });
  ASSERT_TRUE(ReachesStep(*counter, 3));
  // The job has no limit of its own, so it must still be running here, and its end can only come
  // from the Stop below.
  EXPECT_FALSE(counter->Stopped());
  counter->Stop();
  RunFrames(2);
  EXPECT_TRUE(counter->Stopped());
  // Each step raises the count and then sets the progress, so equal values mean that the last step
  // was not cut off halfway.
  EXPECT_EQ(counter->Progress(), static_cast<float>(counter->steps));
  EXPECT_EQ(finished, 1);
}

TEST_F(WorkerTest, AStopBeforeTheStartLetsBeginRunButNoStep) {
  const auto counter = MakeCounter();
  // The request is made before there is a thread, and starting the worker must not clear it.
  counter->Stop();
  int finished = 0;
  WorkerBehaviour::StartWorker(counter, [&](Worker&) { ++finished; });
  RunFrames(2);
  EXPECT_EQ(counter->begun, 1);
  EXPECT_EQ(counter->steps, 0);
  EXPECT_EQ(finished, 1);
}

TEST_F(WorkerTest, WhatAJobThrowsIsKeptAsItsErrorAndItStillEnds) {
  // The throw in DoWork comes after the second step is counted, hence 2 steps; a throw in Begin
  // leaves none.
  const struct {
    const char* throwIn;
    int steps;
    const char* error;
  } cases[] = {{"Begin", 0, "no board\n"}, {"DoWork", 2, "bad move\n"}};
  for (const auto& [throwIn, steps, error] : cases) {
    // With no step limit, the exception is the only thing that can end this job.
    const auto counter = MakeCounter(0, throwIn);
    std::string reported;
    WorkerBehaviour::StartWorker(counter, [&](Worker& worker) { reported = worker.Error(); });
    RunFrames(2);
    EXPECT_TRUE(counter->Stopped()) << throwIn;
    EXPECT_TRUE(counter->stoppedWhenTold) << throwIn;
    EXPECT_EQ(counter->steps, steps) << throwIn;
    EXPECT_TRUE(reported.starts_with(error)) << reported;
    EXPECT_GT(reported.size(), std::string(error).size()) << "the kind of the exception follows";
  }
  // The exceptions belong to the workers' errors and must not turn up among the engine's unhandled
  // ones too.
  EXPECT_THAT(TakeUnhandled(), ElementsAre());
}

TEST_F(WorkerTest, DestroyingTheHostWhileTheJobRunsStopsItAndWaitsForItsThread) {
  const auto counter = MakeCounter();
  int finished = 0;
  Node& host = WorkerBehaviour::StartWorker(counter, [&](Worker&) { ++finished; }).GetNode();
  ASSERT_TRUE(ReachesStep(*counter, 2));
  host.Destroy();
  // Destroying takes effect as the frame runs, and by the end of that one frame the thread must be
  // finished.
  Slot<FrameLoop>().RunFrame();
  // Joined: the thread has let go of the worker, and nothing of the host remains to hear of it.
  EXPECT_TRUE(counter->Stopped());
  EXPECT_TRUE(counter->Stopping());
  EXPECT_EQ(counter.use_count(), 1);
  RunFrames(2);
  EXPECT_EQ(finished, 0);
}

/// Stands for a level maker that tries a board with a solver of its own and waits on the solver's flags.
class Maker : public Worker {
 public:
  // Stays at -1 until the solver has been seen working; the test waits for that change.
  std::atomic<int> solverSteps = -1;
  std::shared_ptr<Counter> solver = MakeCounter();

 protected:
  void Begin() override {}
  void DoWork() override {
    // Passing this worker as the owner ties the solver to it, so that the solver stops when the
    // maker does.
    auto thread = solver->StartWorker(*this);
    // Both waits also watch Stopping(), because a step that ignored the request would keep the
    // maker's thread from ending.
    if (solverSteps < 0) {
      while (solver->Progress() < 2 && !Stopping()) std::this_thread::yield();
      solverSteps = solver->steps.load();
    }
    while (!Stopping()) std::this_thread::yield();
  }
};

TEST_F(WorkerTest, AWorkerStartsAnotherUnderItsOwnThreadThatStopsWithIt) {
  const auto maker = std::make_shared<Maker>();
  maker->StartWorker(*this);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (maker->solverSteps < 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  // At least 2, not exactly 2, since the solver goes on stepping between the wait and the reading
  // of its count.
  EXPECT_GE(maker->solverSteps, 2);
  // The test stops the maker alone; the solver's stop has to follow from that.
  maker->Stop();
  RunFrames();
  EXPECT_TRUE(maker->Stopped());
  EXPECT_TRUE(maker->solver->Stopped());
  EXPECT_EQ(maker->Error(), "");

  // Outside a worker's run there is no thread to start under: the error is the caller's.
  const auto orphan = MakeCounter();
  // The maker has ended by now, so it has no running thread to offer, and its own Error() is not
  // where this failure goes.
  EXPECT_THROW(orphan->StartWorker(*maker), std::logic_error);
}

TEST_F(WorkerTest, AHostWithoutACallbackSaysSoAndStillGoes) {
  const auto counter = MakeCounter(1);
  WorkerBehaviour::StartWorker(counter, {});
  // The note is written at the start, before any frame, and the job runs all the same.
  EXPECT_TRUE(Logged("[WorkerBehaviour] The worker on worker has no finished callback."));
  RunFrames(2);
  EXPECT_TRUE(counter->Stopped());
  EXPECT_EQ(Scene().Find("worker"), nullptr);
}

TEST_F(WorkerTest, ASecondStartAndAWorkerWithoutAnOwnerAreRefused) {
  const auto counter = MakeCounter(1);
  counter->StartWorker(*this);
  counter->StartWorker(*this);
  RunFrames();
  EXPECT_EQ(counter->begun, 1);
  EXPECT_TRUE(Logged("[Worker] A worker runs once"));

  // This counter lives on the stack. A thread needs a share of its worker to keep it alive, so the
  // start is refused and Begin never runs.
  Counter unshared(1);
  unshared.StartWorker(*this);
  RunFrames();
  EXPECT_EQ(unshared.begun, 0);
  EXPECT_TRUE(Logged("[Worker] A worker that is not held by a shared pointer cannot run"));
}

TEST_F(WorkerTest, QueuedActionsRunInOrderOnTheMainThreadAndOneThatThrowsLeavesTheQueue) {
  // With no instance yet there is no queue to take the action, so the call leaves a line in the
  // log.
  InvokeOnMainThread::Action([](std::any) {});
  EXPECT_TRUE(Logged("[InvokeOnMainThread] No instance has been created"));
  InvokeOnMainThread& invoker = InvokeOnMainThread::CreateInstance();
  EXPECT_EQ(&InvokeOnMainThread::CreateInstance(), &invoker);
  EXPECT_EQ(invoker.GetNode().Name(), "InvokeOnMainThread");

  // The list needs no lock: the two threads only queue actions, and the actions that write to it
  // run on the main thread.
  std::vector<std::string> ran;
  const auto queue = invoker.Queue();
  // Two threads queue at once; each one's own entries keep their order.
  std::thread first([queue, &ran] {
    for (int i = 0; i < 50; ++i)
      queue->QueueAction([&ran, i](std::any) { ran.push_back("a" + std::to_string(i)); }, {});
  });
  std::thread second([queue, &ran] {
    for (int i = 0; i < 50; ++i)
      queue->QueueAction([&ran, i](std::any) { ran.push_back("b" + std::to_string(i)); }, {});
  });
  // Both threads are joined first, so that everything queued below comes after their 100 entries.
  first.join();
  second.join();
  InvokeOnMainThread::Action([](std::any) { throw std::runtime_error("lost board"); });
  InvokeOnMainThread::Action(
      [&](std::any arg) {
        // Empty braces as the argument arrive as an any without a value.
        ran.push_back(arg.has_value() ? "value" : "empty");
        // An action may queue another while the queue is being worked through, and the new one
        // runs within the same RunFrames call.
        InvokeOnMainThread::Action([&](std::any arg) { ran.push_back(std::any_cast<std::string>(arg)); },
                                   std::string("queued by an action"));
      },
      {});
  RunFrames();
  // The threads' 100 entries, the "empty" and the nested one make 102; the action that throws adds
  // nothing and does not hold up those after it.
  ASSERT_EQ(ran.size(), 102u);
  EXPECT_THAT(std::vector(ran.end() - 2, ran.end()), ElementsAre("empty", "queued by an action"));
  int nextA = 0, nextB = 0;
  for (std::size_t i = 0; i < 100; ++i) {
    const int index = std::stoi(ran[i].substr(1));
    // How the two threads interleave is left open, so each letter is checked against its own
    // counter.
    EXPECT_EQ(index, ran[i][0] == 'a' ? nextA++ : nextB++);
  }
  EXPECT_THAT(TakeUnhandled(), ElementsAre("lost board"));
  // Running again must add nothing, which shows that the action that threw was taken off the queue
  // too.
  RunFrames();
  EXPECT_EQ(ran.size(), 102u);
}

// The flag is passed by value, so the suspended routine holds its own share and can write to it
// however long the wait lasts.
Routine WaitThenMark(Component&, Seconds wait, std::shared_ptr<bool> done) {
  co_await Delay(wait);
  *done = true;
}

TEST_F(WorkerTest, ARoutineRunsOnAnObjectOfItsOwnThatGoesWithIt) {
  const auto quick = std::make_shared<bool>(false), slow = std::make_shared<bool>(false);
  RoutineStarter::StartRoutine([quick](Component& host) { return WaitThenMark(host, Seconds(0), quick); });
  // A wait of zero does not suspend past the start: the flag is set before any frame, while the
  // host node remains until one has run.
  EXPECT_TRUE(*quick);
  EXPECT_NE(Scene().Find("routine"), nullptr);
  RunFrames();
  EXPECT_EQ(Scene().Find("routine"), nullptr);

  RoutineStarter::StartRoutine([slow](Component& host) { return WaitThenMark(host, Seconds(1), slow); });
  // Unloading the scene takes the host away in the middle of the wait. Two seconds exceed the one
  // it asked for, so a routine that survived would have set the flag.
  UnloadScene();
  RunFor(2s);
  EXPECT_FALSE(*slow);
}

}  // namespace
}  // namespace zen::levelpack

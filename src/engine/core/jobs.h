#pragma once

#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <tuple>
#include <utility>

#include "engine/core/job_context.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace zen {

namespace detail {

class JobMailbox;

/// One job as the main thread knows it.
struct JobRunner {
  JobId id = 0;
  float progress = 0;
  bool waitedFor = false;
  std::jthread thread;
  std::weak_ptr<TaskState> task;
  /// Completes the job's task from what its thread sent.
  std::function<void(std::shared_ptr<void> value, std::exception_ptr error)> finish;

  void StopAndJoin() {
    thread.request_stop();
    if (thread.joinable()) thread.join();
  }
};

/// A job's task: cancelling it, or the end of its owner, stops its thread and waits for it.
template <class T>
struct JobState : ResultState<T> {
  std::weak_ptr<JobRunner> runner;

  void OnCancel() override {
    if (const auto held = runner.lock()) held->StopAndJoin();
  }
};

}  // namespace detail

/// A job under way: a task that ends on the main thread with the job's result, or fails with what it threw.
template <class T = void>
class Job : public Task<T> {
 public:
  Job(std::shared_ptr<TaskState> state, std::shared_ptr<detail::JobRunner> runner)
      : Task<T>(std::move(state)), runner_(std::move(runner)) {}

  JobId Id() const { return runner_->id; }
  /// The latest that the job reported by the last arrivals.
  float Progress() const { return runner_->progress; }
  /// Asks the job to end as soon as it can. Its task still ends with what it returns, or throws. `Cancel()` also
  /// stops it, but waits for its thread and drops what it brings.
  void Stop() const { runner_->thread.request_stop(); }

 private:
  std::shared_ptr<detail::JobRunner> runner_;
};

/// Work on threads of their own, the only code that runs off the main thread. A slot.
///
/// A job is a function of a `JobContext&` and of values: never a node, a `Ref`, a task or a completion source, and
/// a lambda captures nothing else either. It reads nothing of the engine. Its result, progress and failure travel
/// through a locked queue that the arrivals phase empties, and its task ends there. When its owner goes, when its
/// task is cancelled, and when the engine ends, the job is stopped and its thread joined.
///
/// ```
/// int CountPaths(JobContext& job, Maze maze);  // polls job.IsStopRequested() as it goes
///
/// Task<> MazeView::OnShowPaths() {
///   label_->SetText(fmt::format("{} ways out", co_await Slot<Jobs>().Start(*this, &CountPaths, maze_)));
/// }
/// ```
class Jobs : public Object {
 public:
  Jobs();
  ~Jobs() override;

  template <class Work, detail::JobValue... Args>
    requires detail::JobValue<Work> && std::invocable<Work&, JobContext&, Args&...>
  auto Start(const Object& owner, Work work, Args... args) {
    using R = std::invoke_result_t<Work&, JobContext&, Args&...>;
    auto state = std::make_shared<detail::JobState<R>>();
    auto runner = Enrol(owner, state);
    state->runner = runner;
    runner->finish = [state](std::shared_ptr<void> value, std::exception_ptr error) {
      if (!state->IsPending()) return;
      if (error) return state->Finish(TaskStatus::Failed, std::move(error));
      state->value.emplace(std::move(*std::static_pointer_cast<detail::Stored<R>>(value)));
      state->Finish(TaskStatus::Completed);
    };
    Launch(*runner,
           [work = std::move(work),
            values = std::make_tuple(std::move(args)...)](JobContext& context) mutable -> std::shared_ptr<void> {
             return std::make_shared<detail::Stored<R>>(detail::RunJob(work, context, values));
           });
    if (!owner.GetLife()->alive) state->Cancel();
    return Job<R>(std::move(state), std::move(runner));
  }

  /// The jobs whose ends the main thread has not yet taken.
  std::size_t CountRunning() const;

  /// For the virtual clock, which outruns any thread: blocks until the jobs under way have ended, which the next
  /// frame then delivers. Each job is given `patience` of real time, and only once.
  void WaitForResults(std::chrono::milliseconds patience = std::chrono::seconds(2));

 private:
  using Body = std::function<std::shared_ptr<void>(JobContext&)>;

  std::shared_ptr<detail::JobRunner> Enrol(const Object& owner, const std::shared_ptr<TaskState>& state);
  void Launch(detail::JobRunner& runner, Body body);
  void DeliverArrivals();

  std::shared_ptr<detail::JobMailbox> mailbox_;
  std::shared_ptr<std::atomic<JobId>> ids_ = std::make_shared<std::atomic<JobId>>(0);
  std::map<JobId, std::shared_ptr<detail::JobRunner>> runners_;
};

}  // namespace zen

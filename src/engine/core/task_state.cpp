/*
 * Moves a task from pending to its ending at most once, and wakes those who wait for it. `Finish`
 * runs the continuations at once, while `Cancel` posts them to the scheduler and then destroys the
 * suspended frame. `Await` parks a coroutine's frame here, and a continuation left with the
 * awaited task resumes it.
 */
#include "engine/core/task_state.h"

#include <utility>

#include "engine/core/guarded.h"
#include "engine/core/runtime.h"
#include "engine/core/scheduler.h"

namespace zen {

TaskState::~TaskState() {
  if (error_ && !observed_) ReportUnhandled(error_);
}

void TaskState::ThrowUnlessCompleted() {
  observed_ = true;
  if (status_ == TaskStatus::Failed) std::rethrow_exception(error_);
  if (status_ == TaskStatus::Cancelled) throw TaskCancelled{};
  if (IsPending()) throw std::logic_error("The task has not finished yet");
}

void TaskState::Finish(TaskStatus status, std::exception_ptr error) {
  // Stored even when the task has already been cancelled, so that the destructor can still report
  // a late error.
  if (error) error_ = std::move(error);
  if (!IsPending()) return;
  // A continuation may drop the last other reference to this state.
  const auto keepAlive = shared_from_this();
  status_ = status;
  for (const auto& continuation : std::exchange(continuations_, {})) Guarded(continuation);
}

void TaskState::Cancel() {
  if (!IsPending()) return;
  const auto keepAlive = shared_from_this();
  status_ = TaskStatus::Cancelled;
  OnCancel();
  for (auto& continuation : std::exchange(continuations_, {})) {
    if (Runtime::Exists()) Slot<Scheduler>().Post(std::move(continuation));
  }
  // Taking the handle out first means that the frame is destroyed once, and that a later `Resume`
  // finds nothing to run.
  if (const auto frame = std::exchange(suspendedFrame_, nullptr)) frame.destroy();
}

void TaskState::Then(std::function<void()> continuation) { continuations_.push_back(std::move(continuation)); }

bool TaskState::Await(std::coroutine_handle<> frame, TaskState& awaited) {
  if (!IsPending()) {
    frame.destroy();
    return true;
  }
  if (!awaited.IsPending()) return false;
  suspendedFrame_ = frame;
  // Weak, so that a wait does not keep the waiting task alive.
  awaited.Then([self = weak_from_this()] {
    if (const auto state = self.lock()) state->Resume();
  });
  return true;
}

void TaskState::Resume() {
  if (const auto frame = std::exchange(suspendedFrame_, nullptr)) frame.resume();
}

void TrackTask(std::vector<std::weak_ptr<TaskState>>& tasks, const std::shared_ptr<TaskState>& task) {
  std::erase_if(tasks, [](const auto& tracked) { return tracked.expired(); });
  tasks.push_back(task);
}

void CancelTasks(std::vector<std::weak_ptr<TaskState>>& tasks) {
  // The list is emptied first, so a cancellation that adds to it does not disturb the loop.
  for (const auto& tracked : std::exchange(tasks, {})) {
    if (const auto task = tracked.lock()) task->Cancel();
  }
}

}  // namespace zen

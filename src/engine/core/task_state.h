#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace zen {

enum class TaskStatus { Pending, Completed, Failed, Cancelled };

/// Thrown into the awaiters of a cancelled task. It is no `std::exception`, so that it passes the handlers of
/// failures and quietly cancels each awaiter in turn.
struct TaskCancelled {};

/// What a task, its coroutine and its awaiters share. The machinery behind `Task`; no other code needs it.
class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  TaskState() = default;
  /// A failure that nobody asked about goes to the log here.
  virtual ~TaskState();
  TaskState(const TaskState&) = delete;
  TaskState& operator=(const TaskState&) = delete;

  TaskStatus Status() const { return status_; }
  bool IsPending() const { return status_ == TaskStatus::Pending; }
  void ThrowUnlessCompleted();
  void MarkObserved() { observed_ = true; }

  /// Ends a pending task, and runs its continuations at once.
  void Finish(TaskStatus status, std::exception_ptr error = nullptr);
  /// Ends a pending task and unwinds its coroutine. Destructors call this, so the continuations wait for a calmer
  /// moment: the frame's next phase.
  void Cancel();
  /// For a pending task only.
  void Then(std::function<void()> continuation);

  /// Called by the coroutine at each wait; false when it goes straight on. One that was cancelled while running
  /// ends here.
  bool Await(std::coroutine_handle<> frame, TaskState& awaited);

 protected:
  /// Lets a task whose work is not a coroutine stop that work, before its awaiters hear that it was cancelled.
  virtual void OnCancel() {}

 private:
  void Resume();

  TaskStatus status_ = TaskStatus::Pending;
  std::exception_ptr error_;
  bool observed_ = false;
  std::coroutine_handle<> suspendedFrame_;
  std::vector<std::function<void()>> continuations_;
};

/// Adds a task to a list of those that end together, and drops the finished ones.
void TrackTask(std::vector<std::weak_ptr<TaskState>>& tasks, const std::shared_ptr<TaskState>& task);
/// Cancels the listed tasks and empties the list.
void CancelTasks(std::vector<std::weak_ptr<TaskState>>& tasks);

}  // namespace zen

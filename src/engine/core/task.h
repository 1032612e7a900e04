#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/task_promise.h"
#include "engine/core/task_state.h"

namespace zen {

/// Work that ends later, on the main thread; a shared handle, which may be dropped.
///
/// A coroutine starts at once and runs to its first unfinished wait. Several may await one task, and go on inside the
/// call that ends it. A failure reaches the awaiters, or else the log.
///
/// A coroutine that is a member of an `Object` is tied to it: once the object is gone it never resumes, its locals
/// are unwound and its awaiters see it cancelled. Coroutines take their parameters by value, and no capturing lambda
/// is one. To wait for a condition: `while (!Ready()) co_await NextFrame();`
template <class T = void>
class Task {
 public:
  struct promise_type : detail::ResultPromise<T> {
    promise_type() : detail::ResultPromise<T>(nullptr) {}
    template <class Owner, class... Parameters>
      requires std::derived_from<std::remove_cvref_t<Owner>, Object>
    explicit promise_type(Owner& owner, Parameters&...) : detail::ResultPromise<T>(&owner) {}

    Task get_return_object() { return Task(this->State()); }
  };

  /// A task that is already complete, with the default value.
  Task() : Task(Completed({})) {}
  explicit Task(std::shared_ptr<TaskState> state) : state_(std::move(state)) {}

  static Task Completed(detail::Stored<T> value) {
    auto state = std::make_shared<detail::ResultState<T>>();
    state->value.emplace(std::move(value));
    state->Finish(TaskStatus::Completed);
    return Task(std::move(state));
  }

  TaskStatus Status() const { return state_->Status(); }
  bool IsDone() const { return !state_->IsPending(); }

  /// The value of a finished task; throws its failure, or `TaskCancelled`.
  T Result() const {
    state_->ThrowUnlessCompleted();
    if constexpr (!std::is_void_v<T>) return *static_cast<detail::ResultState<T>&>(*state_).value;
  }

  /// Stops the work at its present wait.
  void Cancel() const { state_->Cancel(); }

  const std::shared_ptr<TaskState>& State() const { return state_; }

  bool await_ready() const { return false; }
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> frame) const {
    return frame.promise().State()->Await(frame, *state_);
  }
  T await_resume() const { return Result(); }

 private:
  std::shared_ptr<TaskState> state_;
};

/// The ending side of a task that is no coroutine. Copies share the task; only its first ending counts.
/// When the last copy goes with the task still pending, the task is cancelled, so nobody waits for ever.
template <class T = void>
class CompletionSource {
 public:
  Task<T> GetTask() const { return Task<T>(holder_->state); }
  bool IsDone() const { return !holder_->state->IsPending(); }

  void Complete(detail::Stored<T> value = {}) const {
    if (IsDone()) return;
    holder_->state->value.emplace(std::move(value));
    holder_->state->Finish(TaskStatus::Completed);
  }

  void Fail(std::exception_ptr error) const {
    if (!IsDone()) holder_->state->Finish(TaskStatus::Failed, std::move(error));
  }

  void Cancel() const { holder_->state->Finish(TaskStatus::Cancelled); }

 private:
  struct Holder {
    std::shared_ptr<detail::ResultState<T>> state = std::make_shared<detail::ResultState<T>>();
    ~Holder() { state->Cancel(); }
  };

  std::shared_ptr<Holder> holder_ = std::make_shared<Holder>();
};

}  // namespace zen

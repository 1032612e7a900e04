/*
 * Supplies the promise side of a coroutine. The body starts at once if its state is still pending,
 * its result goes into the shared state, and the final suspension hands the frame to `Finish`,
 * which destroys it. The state is owned jointly, so the result can be read after the frame is
 * gone.
 */
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

#include "engine/core/object.h"
#include "engine/core/task_state.h"

// What the compiler needs to make a coroutine of a function that returns a Task.
namespace zen::detail {

// An optional cannot hold `void`, so `std::monostate` takes its place.
template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct ResultState : TaskState {
  std::optional<Stored<T>> value;
};

class PromiseBase {
 public:
  PromiseBase(const PromiseBase&) = delete;
  PromiseBase& operator=(const PromiseBase&) = delete;

  struct Begin {
    bool wanted;
    bool await_ready() const noexcept { return wanted; }
    // A task cancelled before its start ends here, and its body never runs.
    void await_suspend(std::coroutine_handle<> frame) const noexcept { frame.destroy(); }
    void await_resume() const noexcept {}
  };

  struct End {
    PromiseBase& promise;
    // Suspends without exception, because only a suspended frame may be destroyed.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> frame) const noexcept { promise.Finish(frame); }
    void await_resume() const noexcept {}
  };

  Begin initial_suspend() const noexcept { return {state_->IsPending()}; }
  End final_suspend() noexcept { return {*this}; }
  void unhandled_exception() noexcept;

  const std::shared_ptr<TaskState>& State() const { return state_; }

 protected:
  PromiseBase(std::shared_ptr<TaskState> state, const Object* owner);
  ~PromiseBase();

 private:
  void Finish(std::coroutine_handle<> frame) noexcept;

  std::shared_ptr<TaskState> state_;
  // Stands unless an exception leaves the body.
  TaskStatus outcome_ = TaskStatus::Completed;
  std::exception_ptr error_;
};

template <class T>
class ResultPromise : public PromiseBase {
 public:
  explicit ResultPromise(const Object* owner) : PromiseBase(std::make_shared<ResultState<T>>(), owner) {}
  // The cast holds because the constructor made this very `ResultState<T>`.
  void return_value(T value) { static_cast<ResultState<T>&>(*State()).value.emplace(std::move(value)); }
};

template <>
class ResultPromise<void> : public PromiseBase {
 public:
  explicit ResultPromise(const Object* owner) : PromiseBase(std::make_shared<ResultState<void>>(), owner) {}
  void return_void() {}
};

}  // namespace zen::detail

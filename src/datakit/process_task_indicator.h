#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "datakit/process_indicator.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace zen {

/// Runs an asynchronous operation so that callers share one run (`Run`) or queue behind each other (`RunQueued`).
/// It is active while a run is under way. `ProcessTaskIndicator<T>` takes an operation without argument, and
/// `ProcessTaskIndicator<>` one without result.
template <class TRes = void, class TArg = void>
class ProcessTaskIndicator : public ProcessIndicator {
 public:
  using Getter = std::function<Task<TRes>(TArg)>;

  explicit ProcessTaskIndicator(Getter getter) : getterFunction_(std::move(getter)) {}
  ~ProcessTaskIndicator() override { Expire(); }

  /// Joins the run under way, whatever its argument, or starts one. A failure is logged, and gives the one who started
  /// the run the default value; those who joined it get the failure.
  Task<TRes> Run(TArg argument, bool discardActive = false) {
    if (discardActive) Dispose();
    if (task_) {
      const Task<TRes> joined = *task_;
      co_return co_await joined;
    }
    Activate();
    TRes result{};
    try {
      task_ = getterFunction_(std::move(argument));
      const Task<TRes> running = *task_;
      result = co_await running;
    } catch (const TaskCancelled&) {
      Dispose();
      throw;
    } catch (const std::exception& error) {
      Log::Error("Task Exception ({}): {} \n", TypeName(typeid(*this)), error.what());
    }
    Dispose();
    co_return result;
  }

  /// Runs after every run queued before it has ended. When one of those fails, so does this one, without running.
  Task<TRes> RunQueued(TArg argument) {
    Task<TRes> call = RunAfter(queuedTask_, std::move(argument));
    queuedTask_ = call;
    return call;
  }

  /// Ends with the run under way, or at once; a failure passes on.
  Task<> Wait() {
    if (!task_) co_return;
    const Task<TRes> running = *task_;
    co_await running;
  }

  /// Forgets the run under way, which goes on unawaited, and turns inactive.
  void Dispose() override {
    task_.reset();
    ProcessIndicator::Dispose();
  }

 private:
  Task<TRes> RunAfter(std::optional<Task<TRes>> previous, TArg argument) {
    if (previous && !previous->IsDone()) co_await *previous;
    Activate();
    try {
      task_ = getterFunction_(std::move(argument));
      const Task<TRes> running = *task_;
      TRes result = co_await running;
      Dispose();
      co_return result;
    } catch (...) {
      Dispose();
      throw;
    }
  }

  std::optional<Task<TRes>> task_;
  std::optional<Task<TRes>> queuedTask_;
  Getter getterFunction_;
};

template <class T>
class ProcessTaskIndicator<T, void> : public ProcessTaskIndicator<T, bool> {
 public:
  explicit ProcessTaskIndicator(std::function<Task<T>()> getter)
      : ProcessTaskIndicator<T, bool>([getter = std::move(getter)](bool) { return getter(); }) {}

  Task<T> Run(bool discardActive = false) { return ProcessTaskIndicator<T, bool>::Run(false, discardActive); }
};

template <>
class ProcessTaskIndicator<void, void> : public ProcessTaskIndicator<bool, bool> {
 public:
  explicit ProcessTaskIndicator(std::function<Task<>()> operation)
      : ProcessTaskIndicator<bool, bool>([operation = std::move(operation)](bool) { return Yield(operation); }) {}

  Task<> Run(bool discardActive = false) { co_await ProcessTaskIndicator<bool, bool>::Run(false, discardActive); }

 private:
  static Task<bool> Yield(std::function<Task<>()> operation) {
    co_await operation();
    co_return false;
  }
};

}  // namespace zen

#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/task.h"

namespace zen {

/// Ends waits early. Copies share their state, so one copy serves as the token of another.
class CancellationSource {
 public:
  void Cancel() const { signal_.Complete(); }
  bool IsCancelled() const { return signal_.IsDone(); }
  /// Completes when the source is cancelled.
  Task<> WhenCancelled() const { return signal_.GetTask(); }

 private:
  CompletionSource<> signal_;
};

/// Ends in the next frame, after its updates.
Task<> NextFrame();
/// Ends once this frame is laid out, before it is drawn; what the awaiter changes then is laid out again. Outside a
/// frame, the next frame's end.
Task<> EndOfFrame();
/// Waits in game time, which stands still during a pause. A delay of zero or less is over at once: awaiting it does
/// not yield. To wait for a frame, await `NextFrame()`.
Task<> Delay(Seconds span);
/// Waits in real time; a delay that falls due during a pause ends in the first frame after it. Zero is over at once.
Task<> RealDelay(Seconds span);
/// The same; the wait is cancelled as soon as `cancellation` is.
Task<> RealDelay(Seconds span, CancellationSource cancellation);

namespace detail {
Task<std::size_t> WhenAny(const std::vector<std::shared_ptr<TaskState>>& tasks);
}

/// The index of the first task to end, however it ends. The others go on.
template <class... Results>
Task<std::size_t> WhenAny(const Task<Results>&... tasks) {
  return detail::WhenAny({tasks.State()...});
}

/// Waits for each in turn; the first failure ends the wait.
Task<> WhenAll(std::vector<Task<>> tasks);

/// How the task ended. It never throws, and a failure counts as handled.
template <class T>
Task<TaskStatus> Outcome(Task<T> task) {
  task.State()->MarkObserved();
  co_await WhenAny(task);
  co_return task.Status();
}

}  // namespace zen

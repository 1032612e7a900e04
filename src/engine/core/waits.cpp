/*
 * Builds waits from the scheduler's frames and clocks, and from the endings of other tasks.
 */
#include "engine/core/waits.h"

#include "engine/core/runtime.h"
#include "engine/core/scheduler.h"

namespace zen {

Task<> NextFrame() { return Slot<Scheduler>().AfterThisFrame(); }

Task<> EndOfFrame() { return Slot<Scheduler>().AtEndOfFrame(); }

// A span that is no number (a broken setting, say) counts as zero.
Task<> Delay(Seconds span) {
  if (!(span > 0s)) return {};
  return Slot<Scheduler>().AtGameTime(Slot<Clock>().GameTime() + span);
}

Task<> RealDelay(Seconds span) {
  if (!(span > 0s)) return {};
  return Slot<Scheduler>().AtRealTime(Slot<Clock>().RealTime() + span);
}

Task<> RealDelay(Seconds span, CancellationSource cancellation) {
  // Index 0 is the cancellation, which is listed first and so wins if both are already over.
  if (co_await WhenAny(cancellation.WhenCancelled(), RealDelay(span)) == 0) throw TaskCancelled{};
}

Task<std::size_t> detail::WhenAny(const std::vector<std::shared_ptr<TaskState>>& tasks) {
  CompletionSource<std::size_t> first;
  // Stops at the first task found finished, so later ones get no continuation.
  for (std::size_t index = 0; index < tasks.size() && !first.IsDone(); ++index) {
    if (tasks[index]->IsPending()) {
      tasks[index]->Then([first, index] { first.Complete(index); });
    } else {
      first.Complete(index);
    }
  }
  return first.GetTask();
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  // Coroutine tasks start when they are called, so awaiting them in turn does not run them one
  // after another.
  for (const auto& task : tasks) co_await task;
}

}  // namespace zen

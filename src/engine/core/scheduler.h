#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_set>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/task.h"

namespace zen {

/// Keeps the waits and knows every living coroutine. A slot, used through waits.h.
class Scheduler {
 public:
  ~Scheduler();

  Task<> AtGameTime(Seconds due) { return Add(gameDelays_, due); }
  Task<> AtRealTime(Seconds due) { return Add(realDelays_, due); }
  Task<> AfterThisFrame();
  Task<> AtEndOfFrame() { return endOfFrameWaits_.emplace_back().GetTask(); }
  /// Runs `action` before the frame's next phase.
  void Post(std::function<void()> action) { posted_.push_back(std::move(action)); }

  void EndDueDelays();
  void EndFrameWaits();
  /// Tells whether it ended any.
  bool EndEndOfFrameWaits();
  void RunPosted();

  void Enrol(TaskState& coroutine) { coroutines_.insert(&coroutine); }
  void Withdraw(TaskState& coroutine) { coroutines_.erase(&coroutine); }
  std::size_t CoroutineCount() const { return coroutines_.size(); }
  /// Unwinds every coroutine and forgets every wait.
  void CancelAll();

 private:
  using Delays = std::multimap<Seconds, CompletionSource<>>;

  static Task<> Add(Delays& delays, Seconds due);

  Delays gameDelays_;
  Delays realDelays_;
  std::multimap<std::int64_t, CompletionSource<>> frameWaits_;
  std::vector<CompletionSource<>> endOfFrameWaits_;
  std::vector<std::function<void()>> posted_;
  std::unordered_set<TaskState*> coroutines_;
};

}  // namespace zen

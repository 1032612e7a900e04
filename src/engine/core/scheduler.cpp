/*
 * Holds waits as completion sources keyed by due time or frame, and ends the due ones when its
 * `End` functions are called. Completing a wait runs its awaiters inside that call, so lists are
 * emptied into locals before anything runs.
 */
#include "engine/core/scheduler.h"

#include <cmath>
#include <utility>

#include "engine/core/guarded.h"
#include "engine/core/runtime.h"

namespace zen {
namespace {

// The due waits are taken out first: those that their awaiters add belong to a later frame.
template <class Time>
void EndWaits(std::multimap<Time, CompletionSource<>>& waits, Time now) {
  std::vector<CompletionSource<>> due;
  while (!waits.empty() && waits.begin()->first <= now) due.push_back(waits.extract(waits.begin()).mapped());
  for (const auto& wait : due) wait.Complete();
}

}  // namespace

Scheduler::~Scheduler() { CancelAll(); }

Task<> Scheduler::Add(Delays& delays, Seconds due) {
  // NaN has no place in the map's ordering, so it counts as time zero.
  return delays.emplace(std::isnan(due.count()) ? 0s : due, CompletionSource<>())->second.GetTask();
}

Task<> Scheduler::AfterThisFrame() {
  // Asked for in frame 10, the wait is keyed 11 and stays put while the count is 10.
  return frameWaits_.emplace(Slot<Clock>().FrameCount() + 1, CompletionSource<>())->second.GetTask();
}

void Scheduler::EndDueDelays() {
  const auto& clock = Slot<Clock>();
  EndWaits(realDelays_, clock.RealTime());
  EndWaits(gameDelays_, clock.GameTime());
}

void Scheduler::EndFrameWaits() { EndWaits(frameWaits_, Slot<Clock>().FrameCount()); }

bool Scheduler::EndEndOfFrameWaits() {
  // Those that their awaiters add belong to the next frame.
  const auto due = std::exchange(endOfFrameWaits_, {});
  for (const auto& wait : due) wait.Complete();
  return !due.empty();
}

void Scheduler::RunPosted() {
  if (posted_.empty()) return;
  // Actions posted by these actions land in the emptied list and wait for the next call.
  for (const auto& action : std::exchange(posted_, {})) Guarded(action);
}

void Scheduler::CancelAll() {
  while (!coroutines_.empty()) coroutines_.extract(coroutines_.begin()).value()->Cancel();
  // Dropping the last copy of a pending source cancels its task, so the coroutines are unwound
  // before the waits go.
  gameDelays_.clear();
  realDelays_.clear();
  frameWaits_.clear();
  endOfFrameWaits_.clear();
  while (!posted_.empty()) std::exchange(posted_, {}).clear();
}

}  // namespace zen

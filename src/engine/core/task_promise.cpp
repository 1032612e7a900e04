/*
 * Ties a coroutine to its shared state: enrolled with the scheduler at birth, withdrawn at
 * destruction, its outcome held in the promise until the frame is gone.
 */
#include "engine/core/task_promise.h"

#include <utility>

#include "engine/core/runtime.h"
#include "engine/core/scheduler.h"

namespace zen::detail {

PromiseBase::PromiseBase(std::shared_ptr<TaskState> state, const Object* owner) : state_(std::move(state)) {
  Slot<Scheduler>().Enrol(*state_);
  if (!owner) return;
  TrackTask(owner->GetLife()->tasks, state_);
  // An owner whose life is over gets a task that is cancelled before its body starts; `Begin` then
  // destroys the frame.
  if (!owner->GetLife()->alive) state_->Cancel();
}

PromiseBase::~PromiseBase() { Slot<Scheduler>().Withdraw(*state_); }

void PromiseBase::unhandled_exception() noexcept {
  try {
    throw;
  } catch (const TaskCancelled&) {
    outcome_ = TaskStatus::Cancelled;
  } catch (...) {
    outcome_ = TaskStatus::Failed;
    error_ = std::current_exception();
  }
}

void PromiseBase::Finish(std::coroutine_handle<> frame) noexcept {
  // The frame holds this promise, and goes first, so that awaiters find the coroutine wholly over.
  const auto state = state_;
  // Outcome and error live inside the frame, so they are taken out before `destroy` ends them.
  const auto outcome = outcome_;
  auto error = std::move(error_);
  frame.destroy();
  state->Finish(outcome, std::move(error));
}

}  // namespace zen::detail

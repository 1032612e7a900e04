/*
 * Takes getters from the front of the queue and follows one active process at a time. `Push` calls
 * `Refresh` at once, and `EndActive` calls it again after the pause.
 */
#include "datakit/processes_queue.h"

#include "datakit/kit_waits.h"
#include "engine/core/waits.h"

namespace zen {

void ProcessesQueue::Push(ProcessGetter getterProcess) {
  queue_.push_back(std::move(getterProcess));
  Refresh();
}

void ProcessesQueue::Refresh() {
  if (activeAction_ && activeAction_->Active()) return;
  while (!queue_.empty()) {
    const ProcessGetter getter = std::move(queue_.front());
    // Removed before the call, because a getter that pushes re-enters `Refresh` and would
    // otherwise find its own emptied entry at the front.
    queue_.pop_front();
    if (TryPushActive(getter ? getter() : nullptr)) return;
  }
}

bool ProcessesQueue::TryPushActive(std::shared_ptr<ProcessIndicator> process) {
  if (!process || !process->Active()) return false;
  activeAction_ = std::move(process);
  activeAction_->OnChangeObserved().Connect(*this, &ProcessesQueue::EndActive);
  return true;
}

Task<> ProcessesQueue::EndActive() {
  if (!activeAction_ || activeAction_->Active()) co_return;
  activeAction_->OnChangeObserved().Disconnect(*this, &ProcessesQueue::EndActive);
  activeAction_.reset();
  co_await RealDelay(datakit::Milliseconds(timeoutBetween_));
  Refresh();
}

}  // namespace zen

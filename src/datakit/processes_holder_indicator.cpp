/*
 * Keeps a count of active processes, from which its own activity is calculated. Appended processes
 * report their changes to `OnSubProcessChange`, which adds or takes one: with two running the
 * count is 2, and the holder turns inactive only when both have ended.
 */
#include "datakit/processes_holder_indicator.h"

namespace zen {

ProcessesHolderIndicator::ProcessesHolderIndicator(const std::vector<ProcessIndicator*>& processes) {
  activeObserved_.Depend(processesCounter_).Func([this] { return processesCounter_.Value() > 0; });
  for (ProcessIndicator* process : processes) {
    if (process) AppendProcess(*process);
  }
}

ProcessIndicator& ProcessesHolderIndicator::AppendProcess(ProcessIndicator& process) {
  process.ActiveObserved().OnChange().Connect(*this, &ProcessesHolderIndicator::OnSubProcessChange);
  // An active process turned on before the connection existed, so it is counted here; without this
  // its end would take the count to -1.
  if (process.Active()) OnSubProcessChange(true);
  return process;
}

ProcessIndicator& ProcessesHolderIndicator::ActivateNewProcess() {
  ProcessIndicator& process = *created_.emplace_back(std::make_unique<ProcessIndicator>());
  // Appended while still inactive, so that the activation arrives through the signal and is
  // counted once.
  return AppendProcess(process).Activate();
}

void ProcessesHolderIndicator::OnSubProcessChange(bool value) {
  processesCounter_.SetValue(processesCounter_.Value() + (value ? 1 : -1));
}

void ProcessesHolderIndicator::WhenFinish(std::function<void()> action) {
  if (!Active()) return;
  datakit::WhenTurnsFalse(activeObserved_, [action = std::move(action)] {
    if (action) action();
  });
}

Task<bool> ProcessesHolderIndicator::WaitFinish() {
  if (!Active()) return Task<bool>::Completed(true);
  CompletionSource<bool> finished;
  WhenFinish([finished] { finished.Complete(true); });
  return finished.GetTask();
}

}  // namespace zen

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "datakit/process_indicator.h"

namespace zen {

/// Active while any of its processes is. A process appended twice counts twice.
class ProcessesHolderIndicator : public IValueObserved, public IProcessIndicator {
 public:
  explicit ProcessesHolderIndicator(const std::vector<ProcessIndicator*>& processes = {});
  ~ProcessesHolderIndicator() override { Expire(); }

  /// The process stays the caller's.
  ProcessIndicator& AppendProcess(ProcessIndicator& process);
  /// A new active process that the holder keeps.
  ProcessIndicator& ActivateNewProcess();

  bool Active() const final { return activeObserved_.Value(); }
  Signal<>& OnChangeObserved() final { return activeObserved_.OnChangeObserved(); }

  /// Runs the action as soon as the holder next turns inactive; an inactive holder never runs it.
  void WhenFinish(std::function<void()> action);
  /// Completes with true when `WhenFinish` would run its action, and at once on an inactive holder.
  Task<bool> WaitFinish();

 private:
  void OnSubProcessChange(bool value);

  IntObserved processesCounter_{0};
  mutable ValueCalculated<bool> activeObserved_;
  std::vector<std::unique_ptr<ProcessIndicator>> created_;
};

}  // namespace zen

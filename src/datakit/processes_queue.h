#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "datakit/process_indicator.h"

namespace zen {

/// Runs processes one at a time, with a pause between them: a getter is called only when its turn comes, and a
/// process that it gives is followed until it turns inactive.
class ProcessesQueue : public Object {
 public:
  using ProcessGetter = std::function<std::shared_ptr<ProcessIndicator>()>;

  explicit ProcessesQueue(float timeoutBetween) : timeoutBetween_(timeoutBetween) {}
  ~ProcessesQueue() override { Expire(); }

  /// In seconds, after a process has ended.
  float TimeoutBetween() const { return timeoutBetween_; }

  void Push(ProcessGetter getterProcess);
  /// Takes the next process unless one is under way. A getter that gives none, or an inactive one, is passed over.
  void Refresh();

 protected:
  void SetTimeoutBetween(float seconds) { timeoutBetween_ = seconds; }

 private:
  bool TryPushActive(std::shared_ptr<ProcessIndicator> process);
  Task<> EndActive();

  std::deque<ProcessGetter> queue_;
  std::shared_ptr<ProcessIndicator> activeAction_;
  float timeoutBetween_;
};

}  // namespace zen

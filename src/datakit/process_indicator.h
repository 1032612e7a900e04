#pragma once

#include <functional>

#include "datakit/value_observed.h"
#include "engine/core/task.h"

namespace zen {

class IProcessIndicator {
 public:
  virtual bool Active() const = 0;

 protected:
  ~IProcessIndicator() = default;
};

/// Says whether a piece of work (a popup on screen, a server call) is still under way, and tells when it ends.
class ProcessIndicator : public IValueObserved, public IProcessIndicator {
 public:
  explicit ProcessIndicator(bool active = false);
  /// An indicator that goes counts as finished, so that nobody waits for it.
  ~ProcessIndicator() override;

  bool Active() const final { return activeObserved_.Value(); }
  BoolObserved& ActiveObserved() { return activeObserved_; }
  Signal<>& OnChangeObserved() final { return activeObserved_.OnChangeObserved(); }

  /// Returns the indicator, for its holder to dispose at the end of the work.
  virtual ProcessIndicator& Activate();
  /// Ends the work. It may begin again.
  virtual void Dispose();

  /// Runs the action 100 ms after the indicator next turns inactive. An inactive indicator never runs it.
  void WhenFinish(std::function<void()> action);
  /// Completes with true when `WhenFinish` would run its action, and at once on an inactive indicator.
  Task<bool> WaitFinish();

 private:
  BoolObserved activeObserved_{false};
};

namespace datakit {

/// Runs `then` once, the first time the flag turns false; until then it listens to the flag.
void WhenTurnsFalse(ValueObserved<bool>& flag, std::function<void()> then);

}  // namespace datakit
}  // namespace zen

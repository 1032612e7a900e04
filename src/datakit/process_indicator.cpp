/*
 * Lets callers act on the moment when an indicator falls from active to inactive. `WaitFinish`
 * completes through `WhenFinish`, which in turn hangs a one-time listener on the flag with
 * `WhenTurnsFalse`.
 */
#include "datakit/process_indicator.h"

#include <memory>

#include "engine/core/waits.h"

namespace zen {
namespace {

Task<> RunLater(Seconds delay, std::function<void()> action) {
  co_await RealDelay(delay);
  if (action) action();
}

}  // namespace

ProcessIndicator::ProcessIndicator(bool active) { activeObserved_.SetValue(active); }

ProcessIndicator::~ProcessIndicator() { activeObserved_.SetValue(false); }

ProcessIndicator& ProcessIndicator::Activate() {
  activeObserved_.SetValue(true);
  return *this;
}

void ProcessIndicator::Dispose() { activeObserved_.SetValue(false); }

void ProcessIndicator::WhenFinish(std::function<void()> action) {
  if (!Active()) return;
  datakit::WhenTurnsFalse(activeObserved_, [action = std::move(action)] { RunLater(100ms, action); });
}

Task<bool> ProcessIndicator::WaitFinish() {
  if (!Active()) return Task<bool>::Completed(true);
  CompletionSource<bool> finished;
  WhenFinish([finished] { finished.Complete(true); });
  return finished.GetTask();
}

void datakit::WhenTurnsFalse(ValueObserved<bool>& flag, std::function<void()> then) {
  // The listener has to disconnect itself, but its connection is known only after `Connect`
  // returns, so both share it through a pointer.
  auto connection = std::make_shared<Connection>();
  *connection = flag.OnChange().Connect(flag, [connection, then = std::move(then)](bool active) {
    if (active) return;
    // Disconnected before the action runs, so that an action that turns the flag on and off again
    // is not run twice.
    connection->Disconnect();
    then();
  });
}

}  // namespace zen

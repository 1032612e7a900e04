#include "datakit/process_indicator.h"

#include <memory>

#include "datakit/kit_waits.h"

namespace zen {
namespace {

Task<> RunLater(int milliseconds, std::function<void()> action) {
  co_await datakit::WaitMilliseconds(milliseconds);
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
  datakit::WhenTurnsFalse(activeObserved_, [action = std::move(action)] { RunLater(100, action); });
}

Task<bool> ProcessIndicator::WaitFinish() {
  if (!Active()) return Task<bool>::Completed(true);
  CompletionSource<bool> finished;
  WhenFinish([finished] { finished.Complete(true); });
  return finished.GetTask();
}

void datakit::WhenTurnsFalse(ValueObserved<bool>& flag, std::function<void()> then) {
  // The listener owns its own subscription, and ends it by letting go of its owner.
  auto subscription = std::make_shared<Object>();
  Object& owner = *subscription;
  flag.OnChange().Connect(owner, [subscription, then = std::move(then)](bool active) mutable {
    if (active) return;
    subscription.reset();
    then();
  });
}

}  // namespace zen

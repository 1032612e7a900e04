/*
 * Remembers a moment on the game clock and lets a check pass once the time-out has gone by since;
 * restarting and forcing a pass just move that moment.
 */
#include "datakit/update_timeout.h"

#include "engine/core/runtime.h"

namespace zen {

UpdateTimeout::UpdateTimeout(Seconds timeout) : timeout_(timeout) { lastTimeActivate_ = Slot<Clock>().GameTime(); }

void UpdateTimeout::SetTimeout(Seconds timeout) {
  timeout_ = timeout;
  Drop();
}

void UpdateTimeout::Drop() { lastTimeActivate_ = Slot<Clock>().GameTime(); }

void UpdateTimeout::End() {
  Drop();
  lastTimeActivate_ -= timeout_;
}

bool UpdateTimeout::checkAndActivate() {
  // A check at exactly the time-out passes.
  if (timeout_ > Slot<Clock>().GameTime() - lastTimeActivate_) return false;
  activate();
  return true;
}

}  // namespace zen

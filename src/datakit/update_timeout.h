#pragma once

#include "engine/core/clock.h"

namespace zen {

/// A repeating time-out on the game clock, for code that polls: `if (nudge_.Check()) ShowHint();`. A check that passes
/// starts the next interval from that moment, so missed intervals are not caught up.
class UpdateTimeout {
 public:
  explicit UpdateTimeout(Seconds timeout);
  virtual ~UpdateTimeout() = default;

  Seconds Timeout() const { return timeout_; }
  /// Starts the interval anew, even for the same value.
  void SetTimeout(Seconds timeout);
  Seconds LastTimeActivate() const { return lastTimeActivate_; }

  /// Starts the interval now.
  virtual void Drop();
  /// The next check passes.
  void End();
  /// Whether the interval has passed; if so it starts again.
  bool Check() { return checkAndActivate(); }
  /// Puts the next pass off by that much; a negative span brings it forward.
  void Wait(Seconds timeWaiting) { lastTimeActivate_ += timeWaiting; }

 protected:
  void SetLastTimeActivate(Seconds time) { lastTimeActivate_ = time; }
  virtual bool checkAndActivate();
  virtual void activate() { Drop(); }

 private:
  Seconds timeout_;
  Seconds lastTimeActivate_{0};
};

}  // namespace zen

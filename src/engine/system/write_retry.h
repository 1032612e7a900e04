#pragma once

#include <optional>

#include "engine/core/clock.h"

namespace zen {

/// When to make again a save that the disk refused, for a record whose next change may be far off and so cannot wait
/// for it: at the next frame after the first refusal, and then once every `kInterval` until one lands, so that a disk
/// that keeps refusing is not asked at every frame. The times are the clock's real time.
class WriteRetry {
 public:
  static constexpr Seconds kInterval = 1s;

  /// A write is under way, and nothing is due until it is told.
  void Started() { dueAt_.reset(); }
  void Refused(Seconds now) { dueAt_ = refusals_++ == 0 ? now : now + kInterval; }
  void Landed() {
    refusals_ = 0;
    dueAt_.reset();
  }

  /// Since the last write that landed.
  int Refusals() const { return refusals_; }
  /// A refused write waits to be made again.
  bool IsOwed() const { return dueAt_.has_value(); }
  bool IsDue(Seconds now) const { return dueAt_ && *dueAt_ <= now; }

 private:
  int refusals_ = 0;
  std::optional<Seconds> dueAt_;
};

}  // namespace zen

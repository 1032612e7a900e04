/*
 * Keeps the slots of the one running engine: `slots_` finds them by type key, `owned_` holds them
 * in the order of their making.
 */
#include "engine/core/runtime.h"

#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"

namespace zen {
namespace {

// The program's only mutable static: all other state hangs from it.
Runtime* current = nullptr;

}  // namespace

Runtime::Runtime() {
  if (current) throw std::logic_error("An engine is already running");
  // Set before the first slot is made, so that slot constructors can reach `Current`.
  current = this;
  Slot<LogOutput>();
  Slot<Clock>();
  Slot<Scheduler>();
  Slot<FrameLoop>();
}

Runtime::~Runtime() {
  // Handlers and unwinding coroutines run here while the slots still exist.
  Slot<FrameLoop>().Ending.Raise();
  Slot<Scheduler>().CancelAll();
  while (!owned_.empty()) {
    Owned last = std::move(owned_.back());
    owned_.pop_back();
    last.value.reset();
    // Erased only after the value has ended, so its destructor can still look itself up.
    slots_.erase(last.key);
  }
  current = nullptr;
}

bool Runtime::Exists() { return current != nullptr; }

Runtime& Runtime::Current() {
  if (!current) throw std::logic_error("No engine is running");
  return *current;
}

void* Runtime::Keep(const void* key, std::shared_ptr<void> value) {
  void* address = value.get();
  owned_.push_back({key, std::move(value)});
  return slots_[key] = address;
}

}  // namespace zen

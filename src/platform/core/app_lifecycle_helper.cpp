/*
 * Turns the component's callbacks into signals and measures pauses and lost focus by the UTC
 * clock.
 */
#include "platform/core/app_lifecycle_helper.h"

#include "engine/core/runtime.h"
#include "engine/core/scope_exit.h"

namespace zen {

Task<bool> AppLifecycleHelper::AsyncWaitInstruction(Task<> wait) {
  co_await wait;
  co_return true;
}

Task<> AppLifecycleHelper::StartRoutine(Task<> routine) {
  // The guard holds its own handle and cancels the routine however this coroutine ends, including
  // when it is cancelled while waiting.
  const ScopeExit stop([routine] { routine.Cancel(); });
  co_await routine;
}

Seconds AppLifecycleHelper::Since(std::optional<DateTime> moment) {
  return moment ? DateTime::UtcNow() - *moment : Ticks{0};
}

void AppLifecycleHelper::OnUpdate() { FrameTicked.Raise(Slot<Clock>().FrameTime()); }

void AppLifecycleHelper::OnAppPause(bool paused) {
  // Taken before pausedAt_ changes, since a resume clears the moment it is measured from.
  const Seconds length = Since(pausedAt_);
  if (paused) {
    pausedAt_ = DateTime::UtcNow();
  } else {
    pausedAt_.reset();
    totalPauseTime_ += length;
  }
  PauseStateChanged.Raise(paused, length);
}

void AppLifecycleHelper::OnAppFocus(bool focused) {
  if (!focused) unfocusedAt_ = DateTime::UtcNow();
  FocusStateChanged.Raise(focused);
}

}  // namespace zen

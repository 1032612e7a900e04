#include "platform/core/app_lifecycle_helper.h"

#include "engine/core/runtime.h"
#include "engine/core/scope_exit.h"

namespace zen {

Task<bool> AppLifecycleHelper::AsyncWaitInstruction(Task<> wait) {
  co_await wait;
  co_return true;
}

Task<> AppLifecycleHelper::StartRoutine(Task<> routine) {
  const ScopeExit stop([routine] { routine.Cancel(); });
  co_await routine;
}

Seconds AppLifecycleHelper::Since(std::optional<DateTime> moment) {
  return moment ? DateTime::UtcNow() - *moment : Ticks{0};
}

void AppLifecycleHelper::OnUpdate() { FrameTicked.Raise(Slot<Clock>().FrameTime()); }

void AppLifecycleHelper::OnAppPause(bool paused) {
  const Seconds length = Since(paused_at_);
  if (paused) {
    paused_at_ = DateTime::UtcNow();
  } else {
    paused_at_.reset();
    total_pause_time_ += length;
  }
  PauseStateChanged.Raise(paused, length);
}

void AppLifecycleHelper::OnAppFocus(bool focused) {
  if (!focused) unfocused_at_ = DateTime::UtcNow();
  FocusStateChanged.Raise(focused);
}

}  // namespace zen

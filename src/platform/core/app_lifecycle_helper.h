#pragma once

#include <optional>

#include "engine/core/date_time.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace zen {

/// Passes pause, focus and frames on to services that are no components: `SDK::LifecycleHelper()`.
class AppLifecycleHelper final : public Component {
 public:
  /// Whether the app is now paused and, on a resume, how long the pause was.
  Signal<bool, Seconds> PauseStateChanged;
  Signal<bool> FocusStateChanged;
  /// The game time that the frame added.
  Signal<Seconds> FrameTicked;

  /// In this process, the pause in progress included.
  Seconds TotalPauseTime() const { return totalPauseTime_ + Since(pausedAt_); }
  /// Zero until the focus is first lost; it goes on growing after the focus is back.
  Seconds TimeFromLastUnfocus() const { return Since(unfocusedAt_); }

  /// Completes with true once the wait is over.
  Task<bool> AsyncWaitInstruction(Task<> wait);
  /// Ties work to this component: it outlives scenes, and stops with the component or when the result is cancelled.
  Task<> StartRoutine(Task<> routine);

 private:
  static Seconds Since(std::optional<DateTime> moment);

  void OnUpdate() override;
  void OnAppPause(bool paused) override;
  void OnAppFocus(bool focused) override;

  Seconds totalPauseTime_{0};
  std::optional<DateTime> pausedAt_;
  std::optional<DateTime> unfocusedAt_;
};

}  // namespace zen

/*
 * Runs a frame by raising the phases in their declared order, with the scheduler's posted work run
 * before each, and signals pause and focus only when they change.
 */
#include "engine/core/frame_loop.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/core/scheduler.h"

namespace zen {

FrameLoop::FrameLoop() {
  At(Phase::Waits).Connect(*this, [] { Slot<Scheduler>().EndDueDelays(); });
  At(Phase::Routines).Connect(*this, [] { Slot<Scheduler>().EndFrameWaits(); });
}

void FrameLoop::RunFrame() {
  auto& scheduler = Slot<Scheduler>();
  Slot<Clock>().BeginFrame();
  for (const auto& phase : phases_) {
    scheduler.RunPosted();
    phase.Raise();
  }
  // These waits end after the Layout phase, so what they changed needs it raised once more.
  if (scheduler.EndEndOfFrameWaits()) {
    scheduler.RunPosted();
    At(Phase::Layout).Raise();
  }
  FrameEnded.Raise();
}

void FrameLoop::SetPaused(bool paused) {
  // Stored before the signals, so their handlers already read the new state.
  if (std::exchange(paused_, paused) == paused) return;
  PauseChanged.Raise(paused);
  if (paused) Suspending.Raise();
}

void FrameLoop::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) != focused) FocusChanged.Raise(focused);
}

void FrameLoop::Quit() {
  SetPaused(true);
  Quitting.Raise();
}

}  // namespace zen

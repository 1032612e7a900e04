#pragma once

#include <array>
#include <cstddef>

#include "engine/core/signal.h"

namespace zen {

/// The steps of a frame, in their order. The end-of-frame waits follow, laid out again when there were any, and then
/// drawing, when something changed.
enum class Phase {
  Input,
  Arrivals,
  Waits,
  Start,
  Update,
  Routines,
  Animation,
  Physics,
  LateUpdate,
  Destruction,
  Layout
};

/// Runs frames, and passes on what happens to the app as a whole. A slot: each engine service subscribes to its phase.
class FrameLoop : public Object {
 public:
  FrameLoop();

  Signal<>& At(Phase phase) { return phases_[static_cast<std::size_t>(phase)]; }
  void RunFrame();

  /// The app goes to the background (true) or returns. No frames run in between.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }
  void SetFocused(bool focused);

  /// Asks the host to quit after this frame.
  void RequestQuit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }
  /// Runs the pause and the quit steps. The destroy steps follow when the Runtime ends.
  void Quit();

  /// The frame's steps are done, and its drawing follows.
  Signal<> FrameEnded;
  Signal<bool> PauseChanged;
  /// Follows `PauseChanged` on the way to the background: the moment to write out what its handlers stored.
  Signal<> Suspending;
  Signal<bool> FocusChanged;
  Signal<> Quitting;
  /// The Runtime is about to end; all its slots are still there.
  Signal<> Ending;

 private:
  std::array<Signal<>, static_cast<std::size_t>(Phase::Layout) + 1> phases_;
  bool paused_ = false;
  bool focused_ = true;
  bool quitRequested_ = false;
};

}  // namespace zen

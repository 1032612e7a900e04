#pragma once

#include "engine/canvas/pointer_handlers.h"
#include "engine/core/runtime.h"
#include "games/sudoku/screens/main_menu_screen.h"

namespace zen::Sudoku {

/// A hidden way to the debug information. The taps are counted for as long as the app runs.
class DebugInfoActivator : public Component, public PressHandler {
 public:
  /// This tap, and each later one, opens it.
  static constexpr int kActivationThreshold = 7;

  explicit DebugInfoActivator(MainMenuScreen& menu) : menu_(menu) {}

  void OnPointerClick(const PointerEvent&) override {
    int& clicks = Slot<Taps>().clicks;
    if (clicks < kActivationThreshold) ++clicks;
    if (clicks == kActivationThreshold) menu_->ShowDebugInfo();
  }

 private:
  struct Taps {
    int clicks = 0;
  };

  Ref<MainMenuScreen> menu_;
};

}  // namespace zen::Sudoku

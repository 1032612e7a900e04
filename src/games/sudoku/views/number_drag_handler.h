#pragma once

#include <algorithm>
#include <utility>

#include "engine/canvas/pointer_handlers.h"
#include "engine/scene/node.h"

namespace zen::Sudoku {

/// Takes touches and draws nothing.
class Hitbox : public Component, public PointerTarget {};

/// Laid over a row of the nine digits, it enters each digit that a finger passes. Neither shipped layout has one:
/// under the mistake limit, a slip of the finger would lose the game.
class NumberDragHandler : public Component, public PressHandler, public DragHandler {
 public:
  Signal<int> NumberEntered;

 private:
  void OnPointerDown(const PointerEvent& event) override {
    currentNumber_ = 0;
    HandleDrag(event);
  }

  void OnDrag(const PointerEvent& event) override { HandleDrag(event); }

  void HandleDrag(const PointerEvent& event) {
    const Rect row = GetNode().WorldRect();
    if (!row.Contains(event.position)) return;
    const int digit = std::min(9, 1 + static_cast<int>((event.position.x - row.min.x) / row.Width() * 9));
    if (std::exchange(currentNumber_, digit) != digit) NumberEntered.Raise(digit);
  }

  int currentNumber_ = 0;
};

}  // namespace zen::Sudoku

#pragma once

#include "engine/canvas/pointer_handlers.h"

namespace zen::Sudoku {

/// Tells which way a swipe over its node went, by the pointer's last movement.
class HorizontalDragHandler : public Component, public DragHandler {
 public:
  Signal<> OnRightDrag, OnLeftDrag;

 private:
  void OnEndDrag(const PointerEvent& event) override {
    if (!event.cancelled) (event.delta.x > 0 ? OnRightDrag : OnLeftDrag).Raise();
  }
};

}  // namespace zen::Sudoku

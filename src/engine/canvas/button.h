/*
 * Raises `Clicked` for a pointer click while the button is interactable. An empty callback is not
 * connected.
 */
#pragma once

#include <functional>

#include "engine/canvas/selectable.h"

namespace zen {

class Button : public Selectable {
 public:
  Button() = default;
  explicit Button(std::function<void()> onClick) {
    if (onClick) Clicked.Connect(*this, std::move(onClick));
  }

  Signal<> Clicked;

  void OnPointerClick(const PointerEvent&) override {
    if (IsInteractable()) Clicked.Raise();
  }
};

}  // namespace zen

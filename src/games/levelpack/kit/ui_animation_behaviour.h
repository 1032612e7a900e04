#pragma once

#include "games/levelpack/kit/ui_component.h"

namespace zen::levelpack {

/// A control that a scene gives tweens of its own; shaking it without a measure does nothing.
class UIAnimationBehaviour : public UiComponent {
 public:
  using UiComponent::Shake;
  void Shake() {}
};

}  // namespace zen::levelpack

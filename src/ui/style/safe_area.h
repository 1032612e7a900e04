#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace zen::style {

/// A game's page keeps the banner's room while a popup hides the banner, so that the board does not jump.
/// What lies over the banner leaves it none.
enum class BannerRoom { WhileShown, Kept, None };

/// Stretches its node over the part of its parent, which fills the window, that no notch and no banner covers.
class SafeArea : public Component {
 public:
  explicit SafeArea(BannerRoom room = BannerRoom::WhileShown) : room_(room) {}

 private:
  void OnLateUpdate() override;
  void OnResized() override { OnLateUpdate(); }

  BannerRoom room_;
  Insets banner_;
};

}  // namespace zen::style

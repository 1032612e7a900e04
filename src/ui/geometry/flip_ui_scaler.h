#pragma once

#include "engine/canvas/canvas.h"
#include "ui/geometry/screen_follower.h"

namespace zen {

/// Gives the canvas on its node the reference size for the kind of screen.
class FlipUiScaler : public ScreenFollower {
 public:
  struct ReferenceResolutions {
    Vec2 phone, tabletPortrait, tabletLandscape;
  };

  explicit FlipUiScaler(const ReferenceResolutions& resolutions) : resolutions_(resolutions) {}

  void ApplyReferenceResolution() const {
    const Vec2 tablet = Screen().IsPortraitOrientation() ? resolutions_.tabletPortrait : resolutions_.tabletLandscape;
    GetNode().Require<Canvas>().SetReferenceSize(Screen().IsWideScreen() ? tablet : resolutions_.phone);
  }

 private:
  void ScreenChangedHandler() override { ApplyReferenceResolution(); }

  ReferenceResolutions resolutions_;
};

}  // namespace zen

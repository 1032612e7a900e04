#pragma once

#include "ui/geometry/screen_follower.h"

namespace zen {

/// Makes room for the banner ad, at one edge of its node or in its height.
class UIPaddingInPixels : public ScreenFollower {
 public:
  enum class Mode { TopPadding = 1, LeftPadding, BottomPadding, RightPadding, Height };

  struct Settings {
    Mode mode = Mode::BottomPadding;
    /// In 1/160 inch.
    float smallBannerPadding = 50, bigBannerPadding = 90;
    /// The small banner grows with the screen's width.
    bool adjustForAdaptiveBanners = false;
  };

  explicit UIPaddingInPixels(const Settings& settings) : settings_(settings) {}

  /// Takes back the last padding, and applies the one that is due now.
  void UpdatePadding();
  /// In 1/160 inch.
  float GetPadding() const;

 private:
  void ScreenChangedHandler() override { UpdatePadding(); }

  Vec2 ApplyPadding();
  void DoApplyPadding(Vec2 offset);

  Settings settings_;
  Vec2 previousUiOffset_{0};
};

}  // namespace zen

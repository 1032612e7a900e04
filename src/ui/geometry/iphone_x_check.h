#pragma once

#include "ui/geometry/screen_follower.h"

namespace zen {

/// Adds a padding to one measure of its node while the screen has a notch or a bar at the given side.
class IPhoneXCheck : public ScreenFollower {
 public:
  /// `TopPadding` and `BottomPadding` move that edge of the node upward.
  enum class Mode {
    Position,
    PreferredHeight,
    TopPadding,
    BottomPadding,
    LayoutGroupTopPadding,
    LayoutGroupBottomPadding,
    Height,
    MinHeight,
    Width,
  };
  enum class SafeArea { Top = 1, Bottom = 2 };

  IPhoneXCheck(Mode mode, float padding, SafeArea safeArea = SafeArea::Top)
      : mode_(mode), safeArea_(safeArea), padding_(padding) {}

  /// Applies every adjustment of the scene, whatever the screen is like.
  static void ForceApply();

  bool NeedToApplyAdjustment() const;
  /// Applies or removes the padding, never twice.
  void UpdateAdjustment(bool enabled);

 protected:
  virtual void DoAdjustment(float offset);

 private:
  void ScreenChangedHandler() override { UpdateAdjustment(NeedToApplyAdjustment()); }

  Mode mode_;
  SafeArea safeArea_;
  float padding_;
  bool adjustmentEnabled_ = false;
};

}  // namespace zen

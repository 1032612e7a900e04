#pragma once

#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/core/signal.h"
#include "engine/scene/routine.h"
#include "engine/system/screen_rotation.h"
#include "platform/core/manager_singleton.h"

namespace zen::Vantor::UI {

struct ScreenSettings {
  /// Judges by width and height instead of by how the device is held.
  bool ignoreEngineScreenOrientation = true;
  /// By default no screen counts as wide.
  float minWidescreenDiagonalInInches = 1000;
  float minScreenWidthForBigBannerInInches = 1000;
  /// Whose size is watched; by default the canvas around the manager, or else the window.
  Ref<Canvas> uiRoot;
};

/// Answers what kind of screen the scene is on, and tells when that has changed.
class ScreenManager : public ManagerSingleton<ScreenManager> {
 public:
  explicit ScreenManager(ScreenSettings settings = {}) : settings_(std::move(settings)) {}

  bool IsWideScreen() const;
  bool IsWideForBigBanner() const;
  bool IsPortraitOrientation() const;
  bool IsLandscapeOrientation() const { return !IsPortraitOrientation(); }

  /// The pixels that a notch or a system bar may cover.
  float GetTopSafeAreaOffset();
  float GetBottomSafeAreaOffset();
  bool HasTopSafeArea() { return GetTopSafeAreaOffset() > 0; }
  bool HasBottomSafeArea() { return GetBottomSafeAreaOffset() > 0; }
  static bool HasNoSafeAreaForSure() { return false; }
  static bool HasNoTopSafeAreaForSure() { return false; }

  void CacheSafeAreaValues();
  /// Upside down only without a notch.
  void EnableAutoRotation();

  /// At the start, and within 0.3 seconds of a change of size, orientation or density.
  Signal<> ScreenChanged;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnAppPause(bool paused) override;
  void OnAppFocus(bool focused) override;

  Routine Poll();
  Routine RotateWhenWide();
  Vec2 UiRootSize() const;
  void UpdateOrientationAndResolution();

  ScreenSettings settings_;
  float previousScreenDpi_ = 0;
  Vec2 previousUiRootSize_{0};
  Orientation previousOrientation_ = Orientation::Portrait;
  float safeAreaMinY_ = 0, safeAreaMaxY_ = 0;
};

}  // namespace zen::Vantor::UI

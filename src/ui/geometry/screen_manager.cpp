/*
 * Judges the kind of screen from its pixels, density and orientation, and raises `ScreenChanged`
 * when one of the watched values differs from the last one seen. The checks run on a timer and
 * also when the app resumes or regains focus. The safe area is read anew with each question about
 * it. On a wide screen the manager also turns on automatic rotation shortly after the start.
 */
#include "ui/geometry/screen_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/layout.h"
#include "engine/core/approximately.h"
#include "engine/core/waits.h"
#include "engine/scene/stage.h"
#include "engine/system/device.h"
#include "platform/device/vnt_screen.h"

namespace zen::Vantor::UI {
namespace {

constexpr Seconds kPollInterval = 300ms;
constexpr float kSmallestResize = 0.00001f;

Vec2 ScreenSize() { return {DeviceDisplay::width(), DeviceDisplay::height()}; }

}  // namespace

bool ScreenManager::IsWideScreen() const {
  // Compares the diagonal in pixels with inches times dots per inch. At 160 dpi, a limit of 7
  // inches asks for 1120 pixels.
  return glm::length(ScreenSize()) >= settings_.minWidescreenDiagonalInInches * VNTScreen::dpi();
}

bool ScreenManager::IsWideForBigBanner() const {
  return ScreenSize().x >= settings_.minScreenWidthForBigBannerInInches * VNTScreen::dpi();
}

bool ScreenManager::IsPortraitOrientation() const {
  // A square screen counts as landscape here, while in the other branch an unknown orientation
  // counts as portrait.
  if (settings_.ignoreEngineScreenOrientation) return ScreenSize().x < ScreenSize().y;
  const Orientation orientation = Slot<ScreenRotation>().current;
  return orientation != Orientation::LandscapeLeft && orientation != Orientation::LandscapeRight;
}

float ScreenManager::GetTopSafeAreaOffset() {
  CacheSafeAreaValues();
  // The y axis runs upward: with a height of 2000 and a safe area that ends at 1900, the offset is
  // 100.
  return ScreenSize().y - safeAreaMaxY_;
}

float ScreenManager::GetBottomSafeAreaOffset() {
  CacheSafeAreaValues();
  return safeAreaMinY_;
}

void ScreenManager::CacheSafeAreaValues() {
  const Rect safeArea = Rect::At({0, 0}, ScreenSize()).Inset(Slot<Device>().display.safeArea);
  const bool unknown = safeArea == Rect{};
  // Keeps the last known values when the device gives an empty rectangle.
  if (unknown) return;
  safeAreaMinY_ = safeArea.min.y;
  safeAreaMaxY_ = safeArea.max.y;
}

void ScreenManager::EnableAutoRotation() {
  auto& allowed = Slot<ScreenRotation>().automatic;
  allowed = {Orientation::LandscapeLeft, Orientation::LandscapeRight, Orientation::Portrait};
  if (!HasTopSafeArea()) allowed.insert(Orientation::PortraitUpsideDown);
}

void ScreenManager::OnCreate() {
  RegisterInstance();
  if (!settings_.uiRoot) settings_.uiRoot = GetNode().GetInParents<Canvas>();
  // Records the starting density and size, so that the first check does not report them as
  // changes. `uiRoot` must be settled before, since `UiRootSize` reads it.
  previousScreenDpi_ = VNTScreen::dpi();
  previousUiRootSize_ = UiRootSize();
}

void ScreenManager::OnStart() {
  // Reaches the listeners connected so far; a `ScreenFollower` that starts later calls its own
  // handler.
  ScreenChanged.Raise();
  Poll();
  RotateWhenWide();
}

void ScreenManager::OnAppPause(bool paused) {
  if (!paused) UpdateOrientationAndResolution();
}

void ScreenManager::OnAppFocus(bool focused) {
  if (focused) UpdateOrientationAndResolution();
}

Routine ScreenManager::Poll() {
  while (true) {
    co_await Delay(kPollInterval);
    UpdateOrientationAndResolution();
  }
}

Routine ScreenManager::RotateWhenWide() {
  co_await NextFrame();
  if (IsWideScreen()) EnableAutoRotation();
}

Vec2 ScreenManager::UiRootSize() const {
  return settings_.uiRoot ? settings_.uiRoot->GetNode().Size() : Slot<Stage>().WindowSize();
}

void ScreenManager::UpdateOrientationAndResolution() {
  // The canvas follows the window only in a layout pass; without one, a turn would be reported in two halves.
  ForceLayout();
  const Vec2 size = UiRootSize();
  const Orientation orientation = Slot<ScreenRotation>().current;
  const float dpi = VNTScreen::dpi();

  const bool resized = glm::distance(size, previousUiRootSize_) >= kSmallestResize;
  // An unknown orientation is skipped and not stored, so going from portrait to unknown and back
  // raises nothing.
  const bool turned = orientation != Orientation::Unknown && orientation != previousOrientation_;
  const bool densityChanged = !Approximately(dpi, previousScreenDpi_);
  // Stored only when over the threshold, so that many tiny changes add up until they are reported.
  // All three values are stored before the signal, which is raised once even if several have
  // changed.
  if (resized) previousUiRootSize_ = size;
  if (turned) previousOrientation_ = orientation;
  if (densityChanged) previousScreenDpi_ = dpi;
  if (resized || turned || densityChanged) ScreenChanged.Raise();
}

}  // namespace zen::Vantor::UI

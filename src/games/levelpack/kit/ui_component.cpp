/*
 * Plays a control's shake, pulse and twist, and fits a node's rectangle inside the screen's
 * insets. Each animation is a coroutine that plays `UIAnimation` tweens and waits out their time
 * between steps. Its handle sits in an optional slot, so a filled slot means that the routine is
 * still waiting; the starters cancel what the slot holds before they fill it, and the routine
 * empties it at its end. The safe-area part fits once at start and, under one policy, again when
 * the ads have started.
 */
#include "games/levelpack/kit/ui_component.h"

#include "ads/manager/ad_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/core/runtime.h"
#include "engine/core/waits.h"
#include "engine/system/device.h"
#include "games/levelpack/kit/ui_animation.h"
#include "platform/core/sdk.h"

namespace zen::levelpack {

FadeGroup& UiComponent::CG() {
  if (!fadeGroup_) fadeGroup_ = &GetNode().GetOrAdd<FadeGroup>();
  return *fadeGroup_;
}

void UiComponent::StopRoutine(std::optional<Routine>& routine) {
  if (routine) routine->Cancel();
  routine.reset();
}

void UiComponent::Keep(std::optional<Routine>& slot, Routine routine) {
  // A routine with nothing to wait for has ended inside its call.
  if (routine.IsDone()) return;
  // Storing a finished routine would leave the slot filled for good, since the routine's own
  // `reset` has already run: a shake with an amount of 0 gets here that way.
  slot.emplace(std::move(routine));
}

void UiComponent::Shake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration) {
  StopRoutine(shakeRoutine_);
  Keep(shakeRoutine_, ShakeRoutine(origX, shakeAmount, shakeForce, shakeAnimDuration));
}

void UiComponent::ShakeLeft(float origX, float animDuration, float shakeForce) {
  UIAnimation::PositionX(RectT(), origX - shakeForce, animDuration).Play();
}

void UiComponent::ShakeRight(float origX, float animDuration, float shakeForce) {
  UIAnimation::PositionX(RectT(), origX + shakeForce, animDuration).Play();
}

void UiComponent::Pulse(Vec2 origScale, int pulseAmount, float pulseForce, float pulseAnimDuration) {
  StopRoutine(pulseRoutine_);
  Keep(pulseRoutine_, PulseRoutine(origScale, pulseAmount, pulseForce, pulseAnimDuration));
}

void UiComponent::Twist(int twistAmount, float twistForce, float twistAnimDuration) {
  StopRoutine(twistRoutine_);
  Keep(twistRoutine_, TwistRoutine(twistAmount, twistForce, twistAnimDuration));
}

// With `origX` 100, `force` 10 and `amount` 3 the targets are 90, 110, 90 and then 100. The last
// move is not waited for, so `IsShaking` turns false while the node is still on its way back.
Routine UiComponent::ShakeRoutine(float origX, int amount, float force, float duration) {
  for (int i = 0; i < amount; ++i) {
    if (i % 2 == 0) {
      ShakeLeft(origX, duration, force);
    } else {
      ShakeRight(origX, duration, force);
    }
    co_await Delay(Seconds(duration));
  }
  UIAnimation::PositionX(RectT(), origX, duration).Play();
  shakeRoutine_.reset();
}

// One pulse takes `duration`, half out and half back; the scale is multiplied, so 1.2 grows it by
// a fifth. The way back is waited for too, so `IsPulsing` covers it.
Routine UiComponent::PulseRoutine(Vec2 origScale, int amount, float force, float duration) {
  const float half = duration * 0.5f;
  for (int i = 0; i < amount; ++i) {
    UIAnimation::ScaleX(RectT(), origScale.x * force, half).Play();
    UIAnimation::ScaleY(RectT(), origScale.y * force, half).Play();
    co_await Delay(Seconds(half));
    UIAnimation::ScaleX(RectT(), origScale.x, half).Play();
    UIAnimation::ScaleY(RectT(), origScale.y, half).Play();
    co_await Delay(Seconds(half));
  }
  pulseRoutine_.reset();
}

Routine UiComponent::TwistRoutine(int amount, float force, float duration) {
  UIAnimation::RotationZ(RectT(), 0, -force, duration).Play();
  co_await Delay(Seconds(duration));
  // Kept outside the loop so that the closing tween starts where the last swing ended: an `amount`
  // of 2 and a `force` of 10 run 0 to -10, -10 to 10, 10 to -10, then -10 to 0.
  float to = force;
  for (int i = 0; i < amount; ++i) {
    to = i % 2 == 0 ? force : -force;
    UIAnimation::RotationZ(RectT(), -to, to, duration).Play();
    co_await Delay(Seconds(duration));
  }
  UIAnimation::RotationZ(RectT(), to, 0, duration).Play();
  twistRoutine_.reset();
}

void AdjustRectForSafeArea::OnStart() {
  AdjustScreen();
  if (policy_.safeArea != KitPolicy::SafeArea::AlwaysAndOnAdsStart) return;
  if (adsStarting) {
    // A set `adsStarting` replaces the app's manager even when it returns null; the fit above then
    // stands.
    if (Signal<>* started = adsStarting()) adsStarted_ = started->Connect(*this, [this] { OnAdManagerInitialized(); });
    return;
  }
  AdManager& ads = SDK::Ads();
  if (!ads.Initialized()) {
    adsStarted_ = ads.InitializeCompleted.Connect(*this, [this] { OnAdManagerInitialized(); });
  }
}

void AdjustRectForSafeArea::OnAdManagerInitialized() {
  // Disconnected first, so that a repeated signal does not fit again.
  adsStarted_.Disconnect();
  AdjustScreen();
}

void AdjustRectForSafeArea::AdjustScreen() {
  const DisplayFacts& display = Slot<Device>().display;
  // Each edge takes the inset at its own side; a banner lifts the lower one.
  float top = 0, bottom = 0;
  switch (policy_.safeArea) {
    case KitPolicy::SafeArea::ByFlags:
      if (adjustForSafeArea) {
        top = display.safeArea.top;
        bottom = display.safeArea.bottom;
      } else if (!adjustForBannerAd) {
        return;
      }
      break;
    case KitPolicy::SafeArea::AlwaysWithBanner:
      top = display.safeArea.top;
      bottom = display.safeArea.bottom;
      if (adjustForBannerAd && bannerHeight) bottom += bannerHeight().value_or(0);
      break;
    case KitPolicy::SafeArea::AlwaysAndOnAdsStart:
      top = display.safeArea.top;
      bottom = display.safeArea.bottom;
      break;
  }
  // Turns the insets into the canvas's own units: 90 at a scale of 1.5 becomes 60.
  const float k = 1 / Canvas::ScaleAt(GetNode());
  // Read first so that the left and right offsets are written back unchanged.
  Insets offsets = RectT().Offsets();
  offsets.top = top * k;
  offsets.bottom = bottom * k;
  RectT().SetOffsets(offsets);
}

}  // namespace zen::levelpack

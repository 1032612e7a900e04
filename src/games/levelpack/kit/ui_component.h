#pragma once

#include <functional>
#include <optional>

#include "engine/canvas/layers.h"
#include "engine/core/geometry.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "games/levelpack/kit/kit_policy.h"

namespace zen::levelpack {

/// The base of the kit's controls: their rectangle, their fade group, and three short attention animations. Each
/// kind runs once at a time; starting it again stops the one before, whose tweens still run to their ends.
class UiComponent : public Component {
 public:
  Node& RectT() const { return GetNode(); }
  /// The node's fade group, added when it has none.
  FadeGroup& CG();

  /// Left and right `shakeAmount` times, then back to `origX`.
  void Shake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration);
  void ShakeLeft(float origX, float animDuration, float shakeForce);
  void ShakeRight(float origX, float animDuration, float shakeForce);
  /// Grows by `pulseForce` and back, `pulseAmount` times.
  void Pulse(Vec2 origScale, int pulseAmount, float pulseForce, float pulseAnimDuration);
  /// Turns to one side and the other about z, `twistAmount` times, and back upright.
  void Twist(int twistAmount, float twistForce, float twistAnimDuration);

  bool IsShaking() const { return shakeRoutine_.has_value(); }
  bool IsPulsing() const { return pulseRoutine_.has_value(); }
  bool IsTwisting() const { return twistRoutine_.has_value(); }

  /// Stops the routine, when there is one, and forgets it.
  static void StopRoutine(std::optional<Routine>& routine);

 private:
  static void Keep(std::optional<Routine>& slot, Routine routine);
  Routine ShakeRoutine(float origX, int amount, float force, float duration);
  Routine PulseRoutine(Vec2 origScale, int amount, float force, float duration);
  Routine TwistRoutine(int amount, float force, float duration);

  Ref<FadeGroup> fadeGroup_;
  std::optional<Routine> shakeRoutine_, pulseRoutine_, twistRoutine_;
};

/// Keeps its node's top and bottom edges clear of the notch and the system bars, and, in a game that asks, of the
/// banner. It fits once when it starts; a game runs `AdjustScreen` again when the banner comes or goes.
class AdjustRectForSafeArea : public UiComponent {
 public:
  explicit AdjustRectForSafeArea(const KitPolicy& policy) : policy_(policy) {}

  bool adjustForSafeArea = false;
  bool adjustForBannerAd = false;

  /// The banner's height in pixels while one shows, for a game that keeps its screens above the banner.
  std::function<std::optional<float>()> bannerHeight;
  /// In a game that fits again once its own ad manager has started, in place of the app's: the notice that it has,
  /// or null when it already has.
  std::function<Signal<>*()> adsStarting;

  void AdjustScreen();
  void OnAdManagerInitialized();

 protected:
  void OnStart() override;

  const KitPolicy& policy_;

 private:
  Connection adsStarted_;
};

}  // namespace zen::levelpack

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "games/levelpack/kit/ui_animation.h"
#include "games/levelpack/kit/ui_component.h"

namespace zen::levelpack {

/// How a screen comes or goes. A new one switches at once.
struct TransitionInfo {
  enum class Type { Fade, Swipe };

  bool animate = false;
  Type animationType = Type::Fade;
  float animationDuration = 0;
  UIAnimation::Style animationStyle = UIAnimation::Style::Linear;
  std::optional<Curve> animationCurve;
  /// Run each time the transition runs.
  std::vector<std::function<void()>> onTransition;
};

/// A full-screen panel of a game's menus, shown one at a time by the screen manager. It fits itself into the safe
/// area when it starts.
class Screen : public AdjustRectForSafeArea {
 public:
  explicit Screen(const KitPolicy& policy, std::string screenId = {})
      : AdjustRectForSafeArea(policy), id(std::move(screenId)) {}

  std::string id;
  TransitionInfo showTransition, hideTransition;

  /// Called once by the screen manager as it starts, before the screen is first hidden.
  virtual void Initialize() {}
  /// `back`: the way back, so that a swipe runs the other way. `immediate`: without taking any time.
  virtual void Show(bool back, bool immediate);
  virtual void Hide(bool back, bool immediate);
  void SetVisibility(bool visible);

 protected:
  /// Only in a game whose screens have these hooks.
  virtual void OnShowing() {}
  virtual void OnHiding() {}

 private:
  void RunTransition(const TransitionInfo& info, bool back, bool immediate, bool show);
};

}  // namespace zen::levelpack

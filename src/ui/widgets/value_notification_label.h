#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/animation/animation_clip.h"
#include "engine/canvas/label.h"
#include "engine/scene/component.h"

namespace zen::Vantor::UI {

/// Flashes a difference as "+N" or "-N". Its clips play on its own node.
class VantorValueNotificationLabel : public Component {
 public:
  struct Settings {
    AnimationClip offAnimation, openAnimation;
    std::optional<AnimationClip> closeAnimation;
    Color positiveColour = kWhite, negativeColour = kWhite;
  };

  VantorValueNotificationLabel(Label& label, Settings settings) : label_(label), settings_(std::move(settings)) {}

  /// Zero shows nothing.
  void ShowValue(std::int64_t difference);
  void HideValue();

 private:
  void Build(Node& node) override;
  void OnCreate() override;

  void PlayAnimation(const AnimationClip& clip) const;

  Ref<Label> label_;
  Settings settings_;
};

}  // namespace zen::Vantor::UI

#pragma once

#include <optional>

#include "platform/core/manager_singleton.h"
#include "ui/style/buttons.h"

namespace zen::Sudoku {

using UIAnimationContainer = Vantor::UI::ControlClips;

/// The clips of the scene's controls that bring none of their own.
class DefaultSettings : public ManagerSingleton<DefaultSettings> {
 public:
  UIAnimationContainer toggleAnimationSettings = style::PressClips();
  UIAnimationContainer buttonAnimationSettings = style::PressClips();
};

/// Lets a press play out, and rest a moment, before it shows that the button has been disabled.
class LegacyButtonAnimation : public Vantor::UI::ButtonAnimation {
 public:
  explicit LegacyButtonAnimation(std::optional<UIAnimationContainer> container = {});

 private:
  void OnCreate() override;
};

class LegacyToggleAnimation : public Vantor::UI::ToggleAnimation {
 public:
  explicit LegacyToggleAnimation(std::optional<UIAnimationContainer> container = {});
};

}  // namespace zen::Sudoku

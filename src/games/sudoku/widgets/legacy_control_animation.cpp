/*
 * Gives buttons and toggles their clips at construction, and makes a button wait before it shows a
 * change of its interactable state.
 */
#include "games/sudoku/widgets/legacy_control_animation.h"

namespace zen::Sudoku {
namespace {

// The control's own clips win, then the matching member of DefaultSettings, and the stock press
// clips when no such instance exists.
UIAnimationContainer OrDefault(std::optional<UIAnimationContainer> own, UIAnimationContainer DefaultSettings::* kind) {
  if (own) return std::move(*own);
  const auto defaults = DefaultSettings::Instance();
  return defaults ? *defaults.*kind : style::PressClips();
}

}  // namespace

LegacyButtonAnimation::LegacyButtonAnimation(std::optional<UIAnimationContainer> container)
    : ButtonAnimation(OrDefault(std::move(container), &DefaultSettings::buttonAnimationSettings)) {}

void LegacyButtonAnimation::OnCreate() {
  ButtonAnimation::OnCreate();
  auto& button = GetNode().Require<Vantor::UI::VantorButton>();
  // The base class has run its OnCreate by now. Dropping this object's connection first leaves the
  // delayed handler as its only one; a clip of 200 ms gives a delay of 300 ms.
  button.onSetInteractable.Disconnect(*this);
  button.onSetInteractable.Connect(*this,
                                   [this, &button] { ShowInteractableAfter(StateClip(true).length + 100ms, button); });
}

LegacyToggleAnimation::LegacyToggleAnimation(std::optional<UIAnimationContainer> container)
    : ToggleAnimation(OrDefault(std::move(container), &DefaultSettings::toggleAnimationSettings)) {}

}  // namespace zen::Sudoku

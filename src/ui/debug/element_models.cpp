/*
 * Stores the values of the debug rows and tells the outside about changes. Most setters stay
 * silent when the value is the same, which ends the loop between a model and the view that follows
 * it.
 */
#include "ui/debug/element_models.h"

#include <utility>

#include "engine/core/approximately.h"

namespace zen::Vantor::UI::DebugElements {

void BaseElementModelWithLabelText::SetLabelText(std::string text) {
  if (std::exchange(labelText_, text) != text) OnLabelTextChanged.Raise(text);
}

void Button::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) != interactable) OnInteractableChanged.Raise(interactable);
}

void Toggle::SetIsOn(bool on) {
  if (std::exchange(isOn_, on) != on) OnValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  OnValueSetWithoutNotify.Raise(on);
  isOn_ = on;
}

void InputField::SetText(std::string text) {
  if (std::exchange(text_, text) != text) OnValueChanged.Raise(text);
}

void Slider::SetValue(float value) {
  // Tiny differences count as no change and do not reach the handler.
  if (Approximately(value, value_)) return;
  value_ = value;
  if (OnValueChangedHandler) OnValueChangedHandler(value);
}

void Dropdown::SetCurrentIndex(int index) {
  currentIndex_ = index;
  CurrentIndexChanged.Raise();
}

void Dropdown::Choose(int index, const std::string& option) {
  // While the handler runs, `CurrentIndex()` still gives the earlier choice.
  if (OnValueChanged) OnValueChanged(index, option);
  currentIndex_ = index;
}

}  // namespace zen::Vantor::UI::DebugElements

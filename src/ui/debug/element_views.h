/*
 * Declares one view for each kind of row in a debug list, matched to its model class through the
 * template argument. The base class holds the model and calls `Init` when one is bound; the `Ref`
 * members are set in `Build`, which has to come first.
 */
#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/toggle.h"
#include "ui/debug/base_element_view.h"
#include "ui/debug/element_models.h"

namespace zen::Vantor::UI::DebugElements {

// Derives from the plain base, because `Label` has a format and a text but no `LabelText()` to
// follow.
class LabelElementView : public BaseElementView<Label> {
  void Build(Node& node) override;
  void Init() override;
  void Copy() const;

  Ref<zen::Label> label_;
};

class ButtonElementView : public BaseElementViewWithLabelText<Button> {
 public:
  /// A tab shows that it cannot be used as being the chosen one.
  enum class Shape { Pill, Tab };

  explicit ButtonElementView(Shape shape = Shape::Pill) : shape_(shape) {}

 private:
  void Build(Node& node) override;
  void Init() override;

  // Read in `Build`, so it is fixed from construction on.
  Shape shape_;
  Ref<zen::Button> button_;
};

class ToggleElementView : public BaseElementViewWithLabelText<Toggle> {
  void Build(Node& node) override;
  void Init() override;

  Ref<zen::Toggle> toggle_;
};

class InputFieldElementView : public BaseElementViewWithLabelText<InputField> {
  void Build(Node& node) override;
  void Init() override;

  Ref<TextField> inputField_;
};

class SliderElementView : public BaseElementViewWithLabelText<Slider> {
  void Build(Node& node) override;
  void Init() override;
  // Takes the value as an argument, because moving the slider does not change the one in the
  // model.
  void ShowValue(float value) const;

  Ref<zen::Slider> slider_;
  Ref<zen::Label> textValue_;
};

class DropdownElementView : public BaseElementViewWithLabelText<Dropdown> {
  void Build(Node& node) override;
  void Init() override;

  Ref<zen::Dropdown> dropdown_;
};

}  // namespace zen::Vantor::UI::DebugElements

#pragma once

#include <string>

#include "engine/canvas/label.h"
#include "engine/canvas/toggle.h"
#include "ui/widgets/vantor_button.h"

namespace zen::style {

/// Makes a list row (style::ListRow) one choice of a group, marked by a round check on its right.
class ChoiceRow : public Vantor::UI::VantorButton {
 public:
  /// What the row stands for, and the words it shows.
  void Initialize(std::string key, const std::string& text, ToggleGroup& toggleGroup, bool selected);
  const std::string& Key() const { return key_; }
  Label& Text() const { return *label_; }

  Signal<const ChoiceRow&> Selected;

 private:
  void Build(Node& row) override;
  void Choose();

  Ref<Toggle> toggle_;
  Ref<Label> label_;
  std::string key_;
};

}  // namespace zen::style

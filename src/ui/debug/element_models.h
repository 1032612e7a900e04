#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/text_field.h"
#include "engine/core/signal.h"

/// The rows of a debug list. Code may change a model while it is shown.
namespace zen::Vantor::UI::DebugElements {

class IElementModel {
 public:
  virtual ~IElementModel() = default;
};

using ElementModels = std::vector<std::shared_ptr<IElementModel>>;

/// A text that a tap copies.
class Label : public IElementModel {
 public:
  explicit Label(std::string format = {}, std::string text = {}, std::optional<std::string> shown = std::nullopt)
      : LabelTextFormat(std::move(format)), TextToCopy(std::move(text)), ShownText(std::move(shown)) {}

  /// With the place "{0}" for the text.
  std::string LabelTextFormat;
  std::string TextToCopy;
  /// Shown in the text's place, when that is a secret.
  std::optional<std::string> ShownText;
  std::function<void()> OnCopied;
};

class BaseElementModelWithLabelText : public IElementModel {
 public:
  const std::string& LabelText() const { return labelText_; }
  void SetLabelText(std::string text);
  Signal<const std::string&> OnLabelTextChanged;

 protected:
  explicit BaseElementModelWithLabelText(std::string label) : labelText_(std::move(label)) {}

 private:
  std::string labelText_;
};

class Button : public BaseElementModelWithLabelText {
 public:
  explicit Button(std::string label = {}, std::function<void()> onClick = {})
      : BaseElementModelWithLabelText(std::move(label)), OnClick(std::move(onClick)) {}

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);

  std::function<void()> OnClick;
  Signal<bool> OnInteractableChanged;

 private:
  bool interactable_ = true;
};

class Toggle : public BaseElementModelWithLabelText {
 public:
  explicit Toggle(std::string label = {}, bool on = false, std::function<void(bool)> handler = {})
      : BaseElementModelWithLabelText(std::move(label)), OnValueChangedHandler(std::move(handler)), isOn_(on) {}

  bool IsOn() const { return isOn_; }
  /// While the row is shown, a change runs the handler too.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  std::function<void(bool)> OnValueChangedHandler;
  Signal<bool> OnValueSetWithoutNotify;
  Signal<bool> OnValueChanged;

 private:
  bool isOn_;
};

class InputField : public BaseElementModelWithLabelText {
 public:
  explicit InputField(std::string label = {}) : BaseElementModelWithLabelText(std::move(label)) {}

  const std::string& Text() const { return text_; }
  void SetText(std::string text);

  TextContent ContentType = TextContent::Any;
  std::function<void(const std::string&)> OnEndEditHandler;
  Signal<const std::string&> OnValueChanged;

 private:
  std::string text_;
};

class Slider : public BaseElementModelWithLabelText {
 public:
  explicit Slider(std::string label = {}) : BaseElementModelWithLabelText(std::move(label)) {}

  /// Moving the slider runs the handler, but leaves this value alone.
  float Value() const { return value_; }
  void SetValue(float value);

  float Min = 0, Max = 0;
  bool WholeNumbers = false;
  /// A mask for the value, or empty.
  std::string Format;
  std::function<void(float)> OnValueChangedHandler;

 private:
  float value_ = 0;
};

class Dropdown : public BaseElementModelWithLabelText {
 public:
  explicit Dropdown(std::string label = {}) : BaseElementModelWithLabelText(std::move(label)) {}

  int CurrentIndex() const { return currentIndex_; }
  void SetCurrentIndex(int index);
  /// The player's choice: it runs `OnValueChanged`, and does not raise `CurrentIndexChanged`.
  void Choose(int index, const std::string& option);

  std::vector<std::string> Options;
  std::function<void(int, const std::string&)> OnValueChanged;
  Signal<> CurrentIndexChanged;

 private:
  int currentIndex_ = 0;
};

}  // namespace zen::Vantor::UI::DebugElements

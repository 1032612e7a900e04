#pragma once

#include <memory>
#include <optional>

#include "engine/canvas/label.h"
#include "engine/scene/node.h"

namespace zen::Vantor::UI::DebugElements {

template <class TModel>
class BaseElementView : public Component {
 public:
  using ModelType = TModel;

  /// Null before the first `SetModel`. A copy, which outlasts a handler that binds another model.
  std::shared_ptr<TModel> Model() const { return model_; }

  void SetModel(std::shared_ptr<TModel> model) {
    binding_.emplace();
    model_ = std::move(model);
    GetNode().SetActive(true);
    Init();
  }

  /// Hides the view, and lets go of the model.
  void ClearModel() {
    GetNode().SetActive(false);
    binding_.reset();
    model_ = nullptr;
  }

 protected:
  virtual void Init() = 0;

  /// Follows a signal of the model, for as long as that is this view's model.
  template <class... Args>
  void Follow(Signal<Args...>& signal, auto handler) {
    signal.Connect(*binding_, std::move(handler));
  }

 private:
  std::shared_ptr<TModel> model_;
  std::optional<Object> binding_;
};

template <class TModel>
class BaseElementViewWithLabelText : public BaseElementView<TModel> {
 protected:
  void Init() override {
    const auto show = [this] { label->SetPlainText(this->Model()->LabelText()); };
    this->Follow(this->Model()->OnLabelTextChanged, show);
    show();
  }

  Ref<zen::Label> label;
};

}  // namespace zen::Vantor::UI::DebugElements

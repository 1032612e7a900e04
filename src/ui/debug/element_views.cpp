/*
 * Builds the widgets of the debug rows and ties them to their models in both directions. `Build`
 * makes the widgets and connects their events, and `Init` runs for each model that is bound, fills
 * the widgets from it and follows its signals. Widget events look up the model when they fire, so
 * they work for whichever one is bound then and do nothing without one.
 */
#include "ui/debug/element_views.h"

#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "engine/system/outside.h"
#include "ui/style/style.h"

namespace zen::Vantor::UI::DebugElements {
namespace {

Node& AsColumn(Node& node) { return node.Add<ColumnLayout>().GetNode(); }

zen::Label& Caption(Node& parent) { return style::Left(style::Text(parent, "", style::Type::Strong)); }

}  // namespace

void LabelElementView::Build(Node& node) {
  Node& card = style::Card(AsColumn(node));
  label_ = style::Left(style::Paragraph(card, "", style::Type::Caption, style::Tone::Ink));
  style::Pressable(card, [this] { Copy(); });
}

void LabelElementView::Init() {
  const auto model = Model();
  // With the format "Id: {0}", the text "abc" and the shown text "***", the row reads "Id: ***",
  // while a tap still copies "abc". The label has no signal to follow, so later changes to its
  // fields show only when a model is set again.
  label_->SetPlainText(FormatMask(model->LabelTextFormat, model->ShownText.value_or(model->TextToCopy)));
}

void LabelElementView::Copy() const {
  const auto model = Model();
  if (!model || model->TextToCopy.empty()) return;
  Slot<Outside>().SetClipboardText(model->TextToCopy);
  if (model->OnCopied) model->OnCopied();
}

void ButtonElementView::Build(Node& node) {
  const auto click = [this] {
    // The local pointer keeps the model, and with it the running `OnClick`, alive if the handler
    // clears or rebinds this row.
    if (const auto model = Model(); model && model->OnClick) model->OnClick();
  };
  const auto pill = shape_ == Shape::Tab
                        ? style::TabButton(node, "button", "", click)
                        : style::PillButton(AsColumn(node), "button", "", click, style::Emphasis::Secondary);
  button_ = pill.button;
  label = pill.label;
}

void ButtonElementView::Init() {
  BaseElementViewWithLabelText::Init();
  button_->SetInteractable(Model()->Interactable());
  Follow(Model()->OnInteractableChanged, [this](bool interactable) { button_->SetInteractable(interactable); });
}

void ToggleElementView::Build(Node& node) {
  toggle_ = style::SwitchRow(style::ListCard(AsColumn(node)), "toggle", "", "");
  label = toggle_->GetNode().GetInChildren<zen::Label>(Search::All);
  toggle_->ValueChanged.Connect(*this, [this](bool on) {
    const auto model = Model();
    if (!model) return;
    if (model->OnValueChangedHandler) model->OnValueChangedHandler(on);
    // Runs after the handler, which therefore still sees the old `IsOn()`. When code calls
    // `SetIsOn` instead, the value is stored first and the signal turns the widget, whose event
    // comes back here; the value is then equal, so nothing is raised again.
    model->SetIsOn(on);
  });
}

void ToggleElementView::Init() {
  BaseElementViewWithLabelText::Init();
  toggle_->SetOnSilently(Model()->IsOn());
  Follow(Model()->OnValueSetWithoutNotify, [this](bool on) { toggle_->SetOnSilently(on); });
  Follow(Model()->OnValueChanged, [this](bool on) { toggle_->SetOn(on); });
}

void InputFieldElementView::Build(Node& node) {
  Node& card = style::Card(AsColumn(node));
  label = Caption(card);
  inputField_ = style::TextInput(card, "input");
  inputField_->EditEnded.Connect(*this, [this](const std::string& text) {
    const auto model = Model();
    if (!model) return;
    // Stored before the handler runs, so that `Text()` already gives the new text there.
    model->SetText(text);
    if (model->OnEndEditHandler) model->OnEndEditHandler(text);
  });
}

void InputFieldElementView::Init() {
  BaseElementViewWithLabelText::Init();
  inputField_->SetContent(Model()->ContentType);
  inputField_->SetText(Model()->Text());
  Follow(Model()->OnValueChanged, [this](const std::string& text) { inputField_->SetText(text); });
}

void SliderElementView::Build(Node& node) {
  Node& card = style::Card(AsColumn(node));
  Node& heading = style::Row(card, {.justify = Justify::SpaceBetween});
  label = Caption(heading);
  textValue_ = style::Text(heading, "", style::Type::Counter, style::Tone::Accent);
  slider_ = style::SliderBar(card, "slider");
  slider_->ValueChanged.Connect(*this, [this](float value) {
    const auto model = Model();
    if (!model) return;
    if (model->OnValueChangedHandler) model->OnValueChangedHandler(value);
    // The handler may have given the row another model.
    if (Model() == model) ShowValue(value);
  });
}

void SliderElementView::Init() {
  BaseElementViewWithLabelText::Init();
  // The widget serves one model after another, so the range is set before the value; otherwise the
  // new value would meet the limits of the previous model.
  slider_->SetRange(Model()->Min, Model()->Max);
  slider_->SetWholeNumbers(Model()->WholeNumbers);
  slider_->SetValueSilently(Model()->Value());
  ShowValue(Model()->Value());
}

// Needs a bound model. An empty `Format` gives the plain number.
void SliderElementView::ShowValue(float value) const {
  textValue_->SetPlainText(Model()->Format.empty() ? ToText(value) : FormatMask(Model()->Format, value));
}

void DropdownElementView::Build(Node& node) {
  Node& card = style::Card(AsColumn(node));
  label = Caption(card);
  dropdown_ = style::Picker(card, "dropdown");
  dropdown_->ValueChanged.Connect(*this, [this](int index) {
    // The option is copied into its own string, since the handler may bind another model and so
    // replace the dropdown's options while the text is in use.
    if (const auto model = Model()) model->Choose(index, std::string(dropdown_->Options().at(index)));
  });
}

void DropdownElementView::Init() {
  BaseElementViewWithLabelText::Init();
  // Serves both the first fill and later calls of `SetCurrentIndex`. It sets the widget silently,
  // so that a choice made by code is not reported as the player's.
  const auto select = [this] { dropdown_->SetValueSilently(Model()->CurrentIndex()); };
  dropdown_->SetOptions(Model()->Options);
  select();
  Follow(Model()->CurrentIndexChanged, select);
}

}  // namespace zen::Vantor::UI::DebugElements

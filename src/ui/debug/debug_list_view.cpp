/*
 * Fills the cells of a debug list and switches the list between tabs. A cell offers its new model
 * to one kind of view after another; the view whose model class fits is bound and shown, and the
 * rest stay hidden. A tab button is itself a `Button` model in a `ButtonElementView`, and its
 * click leads to `ChangeTab`.
 */
#include "ui/debug/debug_list_view.h"

#include "engine/canvas/layout_element.h"
#include "engine/canvas/linear_layout.h"
#include "ui/debug/element_views.h"

namespace zen::Vantor::UI::DebugElements {

void ElementView::Build(Node& node) { node.Add<ColumnLayout>(); }

// A view is made when it is first needed.
template <class TView>
void ElementView::UpdateView() {
  // A view without a model is inactive but kept for reuse, so the search must reach it, or a
  // second one would be made.
  auto* view = GetNode().GetInChildren<TView>(Search::All);
  if (view) view->ClearModel();
  auto model = std::dynamic_pointer_cast<typename TView::ModelType>(Model());
  // A null model, or one of another class, ends here with the view already cleared.
  if (!model) return;
  if (!view) view = &GetNode().AddChild("view").Add<TView>();
  ApplyLayoutElementPreffered(view->GetNode());
  view->SetModel(std::move(model));
}

void ElementView::ModelUpdated() {
  UpdateView<LabelElementView>();
  UpdateView<ButtonElementView>();
  UpdateView<ToggleElementView>();
  UpdateView<InputFieldElementView>();
  UpdateView<SliderElementView>();
  UpdateView<DropdownElementView>();
}

void ElementView::ApplyLayoutElementPreffered(const Node& view) {
  const auto* wish = view.Get<LayoutElement>();
  if (!wish) return;
  GetNode().GetOrAdd<LayoutElement>().SetSizing({.width = wish->GetSizing().width, .height = wish->GetSizing().height});
}

void DebugListViewWithTabs::BindModelsToTab(Tabs tabs) {
  tabToModelsList_ = std::move(tabs);
  for (const auto& [name, models] : tabToModelsList_) {
    tabModels_.push_back(std::make_shared<Button>(name, Tied(*this, [this, name] { ChangeTab(name); })));
    tabContent_->AddChild("tab/" + name)
        .Add<ButtonElementView>(ButtonElementView::Shape::Tab)
        .SetModel(tabModels_.back());
  }
  if (!tabToModelsList_.empty()) ChangeTab(tabToModelsList_.begin()->first);
}

void DebugListViewWithTabs::ChangeTab(const std::string& name) {
  // `at` throws before anything is changed, so an unknown name leaves the list and `currentTab_`
  // as they were.
  listView_.SetItems(tabToModelsList_.at(name));
  currentTab_ = name;
  for (const auto& tab : tabModels_) tab->SetInteractable(tab->LabelText() != name);
}

void DebugListViewWithTabs::Clear() {
  listView_.Clear();
  tabToModelsList_.clear();
  tabContent_->DestroyChildren();
  tabModels_.clear();
}

}  // namespace zen::Vantor::UI::DebugElements

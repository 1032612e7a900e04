#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "ui/debug/element_models.h"
#include "ui/widgets/list_view_cell.h"
#include "ui/widgets/simple_list_view.h"

namespace zen::Vantor::UI::DebugElements {

/// A cell that shows the view for its model's class, and nothing for a model of any other class.
class ElementView : public ListViewCell<std::shared_ptr<IElementModel>> {
 private:
  void Build(Node& node) override;
  void ModelUpdated() override;
  void ApplyLayoutElementPreffered(const Node& view);

  template <class TView>
  void UpdateView();
};

using DebugListView = SimpleListView<ElementView, std::shared_ptr<IElementModel>>;

/// A row of tab buttons, and a list that shows the rows of the chosen tab. The tabs go best in a `style::TabRow`.
class DebugListViewWithTabs : public Object {
 public:
  using Tabs = OrderedMap<std::string, ElementModels>;

  DebugListViewWithTabs(Node& tabContent, Node& listContent) : tabContent_(tabContent), listView_(listContent) {}

  /// Adds a button for each tab, beside any earlier ones, and chooses the first.
  void BindModelsToTab(Tabs tabs);
  const std::string& CurrentTab() const { return currentTab_; }
  /// Throws `std::out_of_range` for an unknown name.
  void ChangeTab(const std::string& name);
  void Clear();

  void RefreshCurrentTabItems() { listView_.RefreshItems(); }
  void RefreshCurrentTabItems(ElementModels models) { listView_.RefreshItems(std::move(models)); }

 private:
  Ref<Node> tabContent_;
  DebugListView listView_;
  Tabs tabToModelsList_;
  std::vector<std::shared_ptr<Button>> tabModels_;
  std::string currentTab_;
};

}  // namespace zen::Vantor::UI::DebugElements

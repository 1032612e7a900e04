#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "datakit/ui_helpers.h"
#include "datakit/ui_state_bool.h"
#include "engine/canvas/label.h"
#include "games/block_puzzle/screens/backward_screen.h"
#include "ui/widgets/list_view_cell.h"
#include "ui/widgets/simple_list_view.h"

namespace zen::BlockPuzzle {

/// One item of a list: a label, perhaps a description and an icon, and the caller's own data.
class SimpleItemData {
 public:
  SimpleItemData(std::string label, std::string icon, bool selected)
      : label_(std::move(label)), icon_(std::move(icon)), isSelected_(selected) {}
  SimpleItemData(std::string label, std::string description, std::string icon, bool selected)
      : label_(std::move(label)), description_(std::move(description)), icon_(std::move(icon)), isSelected_(selected) {}
  virtual ~SimpleItemData() = default;

  /// An item of that label alone, not selected.
  static std::shared_ptr<SimpleItemData> From(std::string value);

  /// Returns the item, to chain.
  SimpleItemData& SetCustomData(std::string data) {
    CustomData = std::move(data);
    return *this;
  }

  bool IsSelected() const { return isSelected_; }
  void SetIsSelected(bool selected) { isSelected_ = selected; }
  virtual const std::string& Label() const { return label_; }
  virtual const std::string& Description() const { return description_; }
  /// A symbol of the icon font; empty for none.
  virtual const std::string& Icon() const { return icon_; }

  std::string CustomData;
  std::function<void(const std::shared_ptr<SimpleItemData>&)> OnSelectItem;

 private:
  std::string label_, description_, icon_;
  bool isSelected_ = false;
};

using SimpleItem = std::shared_ptr<SimpleItemData>;

/// The items of a list screen, and the event of a tap on one of them. Copies share both.
class SimpleListIntent {
 public:
  SimpleListIntent() = default;
  explicit SimpleListIntent(std::vector<SimpleItem> items) { SetValues(std::move(items)); }
  explicit SimpleListIntent(const std::vector<std::string>& labels);

  const std::vector<SimpleItem>& Values() const { return shared_->values; }
  Signal<const SimpleItem&>& OnSelectChanged() const { return shared_->onSelectChanged; }

 protected:
  void SetValues(std::vector<SimpleItem> items);

 private:
  struct Shared {
    std::vector<SimpleItem> values;
    Signal<const SimpleItem&> onSelectChanged;
  };

  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

/// The row of one item; a tap on it selects the item.
class SimpleItemCell : public ListViewCell<SimpleItem> {
 private:
  void Build(Node& root) override;
  void ModelUpdated() override;
  void OnSelectButton();

  Ref<Label> labelText_, descriptionText_;
  Ref<Node> iconImage_;
  UIStateBool selectedState_;
};

using SimpleList = SimpleListView<SimpleItemCell, SimpleItem>;

/// A screen that lists the items of its intent, keeps the tapped one the only selected one, and opens on the first
/// selected item.
template <std::derived_from<SimpleListIntent> TIntent>
class AbstractListScreen : public BackwardScreen<TIntent> {
 public:
  /// The margin kept when a selected cell is scrolled into view.
  float SCROLLING_ELEMENT_PADDING = 1;

  /// The first selected item, or none.
  SimpleItem GetSelected() const {
    for (const SimpleItem& item : this->Intent().Values()) {
      if (item->IsSelected()) return item;
    }
    return nullptr;
  }

 protected:
  void OnScreenLoading() override {
    this->Intent().OnSelectChanged().Connect(*this, [this](const SimpleItem& item) { OnChangeSelection(item); });
    RefreshList(true);
  }

  virtual void OnChangeSelection(const SimpleItem& item) { RefreshSelected(item); }
  virtual void OnSubmitButton() {}

  void RefreshList(bool isInitial) {
    if (!isInitial) {
      list.RefreshItems();
      return;
    }
    list.SetItems(this->Intent().Values());
    for (const auto& cell : list.Cells()) {
      if (cell->Model()->IsSelected()) {
        UIHelpers::VerticalScrollTo(cell->GetNode(), SCROLLING_ELEMENT_PADDING, 0);
        break;
      }
    }
  }

  void RefreshSelected(const SimpleItem& item) {
    for (const SimpleItem& each : this->Intent().Values()) each->SetIsSelected(each == item);
    RefreshList(false);
  }

  SimpleList list;
};

/// Hands the tapped item to its callback and goes back at once.
class SimpleSelectorScreen : public AbstractListScreen<SimpleListIntent> {
 public:
  using Action = std::function<void(const SimpleItem&)>;

  /// Returns the screen, to chain after the push.
  SimpleSelectorScreen& SetOnSelect(Action action) {
    onSelectAction_ = std::move(action);
    return *this;
  }

 protected:
  void Build(Node& root) override;
  void OnChangeSelection(const SimpleItem& item) override;

 private:
  Action onSelectAction_;
};

}  // namespace zen::BlockPuzzle

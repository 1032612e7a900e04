#pragma once

#include <any>
#include <functional>
#include <utility>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/layout_element.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "games/levelpack/kit/list_window.h"
#include "games/levelpack/kit/ui_component.h"

namespace zen::levelpack {

/// A tappable entry of a list: it tells who was tapped, by index and data.
class ClickableListItem : public UiComponent {
 public:
  using Clicked = std::function<void(int index, const std::any& data)>;

  int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }
  const std::any& Data() const { return data_; }
  void SetData(std::any data) { data_ = std::move(data); }
  void SetOnListItemClicked(Clicked clicked) { onListItemClicked_ = std::move(clicked); }
  /// The button of its object, or null.
  Button* UIButton();

 protected:
  void OnStart() override;
  virtual void OnButtonClicked();

 private:
  Ref<Button> uiButton_;
  int index_ = 0;
  std::any data_;
  Clicked onListItemClicked_;
};

/// The view of one row of a `RecyclableListHandler<T>`.
template <class T>
class RecyclableListItem : public ClickableListItem {
 public:
  /// Once, when the view is first made.
  virtual void Initialize(const T& dataObject) = 0;
  /// Each time the view is bound to a row.
  virtual void Setup(const T& dataObject) = 0;
  /// When the view goes back to the pool.
  virtual void Removed() = 0;
};

/// A vertical scroll view as a list of data objects, with item views only for the rows in sight. The template's
/// build adds a `RecyclableListItem<T>`; the content lays its children out top to bottom.
template <class T>
class RecyclableListHandler : public ListWindow {
 public:
  using Item = RecyclableListItem<T>;

  RecyclableListHandler(std::vector<T> dataObjects, ObjectTemplate listItemTemplate, Node& listContainer,
                        ScrollView& listScrollRect, const KitPolicy& policy)
      : ListWindow(std::move(listItemTemplate), listContainer, listScrollRect, policy),
        dataObjects_(std::move(dataObjects)) {}

  /// Raised once for each view that is newly made.
  std::function<void(Item&)> OnListItemCreated;
  /// Raised with the row's data when a view is tapped. Set it before `Setup`.
  std::function<void(const T&)> OnListItemClicked;

  const std::vector<T>& DataObjects() const { return dataObjects_; }

  /// Once, after the callbacks are set.
  void Setup() {
    if (!IsStanding()) return;
    SubscribeToScrolling();
    SyncPlaceholdersObjects();
    ForceLayout();
    Reset();
  }

  void UpdateDataObjects(std::vector<T> newDataObjects) {
    if (!IsStanding()) return;
    dataObjects_ = std::move(newDataObjects);
    SyncPlaceholdersObjects();
    Reset();
  }

  /// Back to the top, every view given back, and the window filled again.
  void Reset() {
    if (IsStanding()) ResetWindow();
  }

  /// Binds the views in sight to their data again.
  void Refresh() {
    if (!IsStanding()) return;
    ForEachShown<Item>([this](int index, Item& item) { item.Setup(dataObjects_[static_cast<std::size_t>(index)]); });
  }

 protected:
  int RowCount() const override { return static_cast<int>(dataObjects_.size()); }

  void AddListItem(int index, Node& placeholder, bool /*addingOnTop*/) override {
    bool instantiated = false;
    Item* item = ListItemPool().template GetObject<Item>(&placeholder, &instantiated);
    if (!item) return;
    const T& data = dataObjects_[static_cast<std::size_t>(index)];
    item->SetIndex(index);
    if (OnListItemClicked) {
      item->SetData(data);
      item->SetOnListItemClicked(Tied(*this, [this](int, const std::any& clicked) { OnItemClicked(clicked); }));
    }
    if (instantiated) {
      if (OnListItemCreated) OnListItemCreated(*item);
      item->Initialize(data);
    }
    item->Setup(data);
  }

  void RemoveListItem(Node& placeholder) override { GiveBack<Item>(placeholder); }

 private:
  /// Placeholders are made as needed, never destroyed: those past the data are switched off and take no room. Each
  /// asks for the template's size but takes less where the content has less, as a grid's narrow cells do.
  void SyncPlaceholdersObjects() {
    const std::size_t count = dataObjects_.size();
    for (std::size_t i = 0; i < std::min(count, PlaceholderCount()); ++i) {
      if (Node* placeholder = Placeholder(i)) placeholder->SetActive(true);
    }
    const Vec2 size = ListItemSize();
    while (PlaceholderCount() < count) {
      Node& placeholder = AddPlaceholder();
      placeholder.Add<LayoutElement>(Sizing{.width = size.x, .height = size.y, .minWidth = 0, .minHeight = 0});
    }
    for (std::size_t i = count; i < PlaceholderCount(); ++i) {
      if (Node* placeholder = Placeholder(i)) placeholder->SetActive(false);
    }
  }

  void OnItemClicked(const std::any& data) {
    if (!OnListItemClicked) return;
    if (const T* row = std::any_cast<T>(&data)) {
      OnListItemClicked(*row);
    } else {
      Log::Warning("[RecyclableListHandler] A tapped entry carries no row of this list.");
    }
  }

  std::vector<T> dataObjects_;
};

}  // namespace zen::levelpack

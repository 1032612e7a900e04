#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/canvas/layout.h"
#include "engine/core/waits.h"
#include "engine/scene/routine.h"
#include "games/levelpack/kit/list_window.h"
#include "games/levelpack/kit/threads/routine_starter.h"
#include "games/levelpack/kit/ui_animation.h"

namespace zen::levelpack {

template <class T>
class ExpandableListHandler;

/// The view of one row of an `ExpandableListHandler<T>`; it opens its row by an extra height, and closes it.
template <class T>
class ExpandableListItem : public Component {
 public:
  int Index() const { return index_; }
  bool IsExpanded() const { return isExpanded_; }
  ExpandableListHandler<T>* Handler() const { return handler_.Get(); }
  Node& RectT() const { return GetNode(); }

  virtual void Initialize(const T& dataObject) = 0;
  virtual void Setup(const T& dataObject, bool isExpanded) = 0;
  /// When the row has shrunk back.
  virtual void Collapsed() = 0;
  virtual void Removed() = 0;

  void Expand(float extraHeight) {
    if (handler_) handler_->ExpandListItem(index_, extraHeight);
  }
  void Collapse() {
    if (handler_) handler_->CollapseListItem(index_, false);
  }

 private:
  friend class ExpandableListHandler<T>;

  int index_ = 0;
  bool isExpanded_ = false;
  Ref<ExpandableListHandler<T>> handler_;
};

/// A recyclable list whose rows open in place, one at a time: the open row grows by an extra height while the list
/// scrolls it to the middle of the viewport. While a row opens or closes, the player cannot drag the list, and other
/// requests are dropped.
template <class T>
class ExpandableListHandler : public ListWindow {
 public:
  using Item = ExpandableListItem<T>;

  ExpandableListHandler(std::vector<T> dataObjects, ObjectTemplate listItemTemplate, Node& listContainer,
                        ScrollView& listScrollRect, float expandAnimDuration, const KitPolicy& policy)
      : ListWindow(std::move(listItemTemplate), listContainer, listScrollRect, policy),
        dataObjects_(std::move(dataObjects)),
        expandAnimDuration_(expandAnimDuration) {}

  /// Raised once for each view that is newly made.
  std::function<void(Item&)> OnItemCreated;

  int ExpandedItemIndex() const { return expandedItemIndex_; }
  bool IsExpandingOrCollapsing() const { return isExpandingOrCollapsing_; }
  void SetExpandingOrCollapsing(bool busy) { isExpandingOrCollapsing_ = busy; }

  /// Once: a placeholder for each data object.
  void Setup() {
    if (!IsStanding()) return;
    SubscribeToScrolling();
    for (std::size_t i = 0; i < dataObjects_.size(); ++i) AddPlaceholder();
    ForceLayout();
    Reset();
  }

  /// Back to the top, with no row open; an open row's placeholder keeps its height until its row is filled again.
  void Reset() {
    if (!IsStanding()) return;
    expandedItemIndex_ = -1;
    ResetWindow();
  }

  void Refresh() {
    if (!IsStanding()) return;
    ForEachShown<Item>([this](int index, Item& item) {
      item.isExpanded_ = index == expandedItemIndex_;
      item.Setup(dataObjects_[static_cast<std::size_t>(index)], item.isExpanded_);
    });
  }

  void ExpandListItem(int index, float extraHeight) {
    Node* placeholder = Placeholder(static_cast<std::size_t>(index));
    if (isExpandingOrCollapsing_ || !placeholder || !IsStanding()) return;
    if (expandedItemIndex_ != -1) CollapseListItem(expandedItemIndex_, true);
    isExpandingOrCollapsing_ = true;
    const float height = ListItemSize().y + extraHeight;
    ScrollToMiddle(*placeholder, height, index);
    expandedItemIndex_ = index;
    expandedHeight_ = height;
    UIAnimation& grow = UIAnimation::Height(*placeholder, height, expandAnimDuration_);
    HoldScrolling();
    grow.OnAnimationFinished(Tied(*this, [this](Node&) { ReleaseScrolling(); }));
    PlayAnimation(grow);
    FollowTheAnimation();
    SetExpanded(*placeholder, true);
  }

  void CollapseListItem(int index, bool isExpandingNewItem) {
    Node* placeholder = Placeholder(static_cast<std::size_t>(index));
    if (isExpandingOrCollapsing_ || index != expandedItemIndex_ || !placeholder || !IsStanding()) return;
    isExpandingOrCollapsing_ = true;
    UIAnimation& shrink = UIAnimation::Height(*placeholder, ListItemSize().y, expandAnimDuration_);
    shrink.OnAnimationFinished(Tied(*this, [this](Node& shrunk) {
      if (Item* item = ViewIn<Item>(shrunk)) item->Collapsed();
    }));
    if (!isExpandingNewItem) {
      ScrollToMiddle(*placeholder, ListItemSize().y, index);
      expandedItemIndex_ = -1;
      HoldScrolling();
      shrink.OnAnimationFinished(Tied(*this, [this](Node&) { ReleaseScrolling(); }));
      FollowTheAnimation();
    }
    PlayAnimation(shrink);
    SetExpanded(*placeholder, false);
  }

 protected:
  int RowCount() const override { return static_cast<int>(PlaceholderCount()); }

  void AddListItem(int index, Node& placeholder, bool addingOnTop) override {
    bool instantiated = false;
    Item* item = ListItemPool().template GetObject<Item>(&placeholder, &instantiated);
    if (!item) return;
    SetPlaceholderSize(index, placeholder, addingOnTop);
    item->GetNode().Stretch();
    item->index_ = index;
    item->handler_ = *this;
    const T& data = dataObjects_[static_cast<std::size_t>(index)];
    if (instantiated) {
      if (OnItemCreated) OnItemCreated(*item);
      item->Initialize(data);
    }
    item->isExpanded_ = index == expandedItemIndex_;
    item->Setup(data, item->isExpanded_);
  }

  void RemoveListItem(Node& placeholder) override { GiveBack<Item>(placeholder); }

 private:
  /// The open row's height, or the template's; a row added above those in sight moves the content along with its
  /// change, so that they stay where they are.
  void SetPlaceholderSize(int index, Node& placeholder, bool addingOnTop) {
    const float target = index == expandedItemIndex_ ? expandedHeight_ : ListItemSize().y;
    if (addingOnTop) SetScrollOffset(ScrollOffset() + target - placeholder.Height());
    placeholder.SetSizeOffset({placeholder.SizeOffset().x, target});
    listContainer_->InvalidateLayout();
  }

  /// Scrolls so that the row, at its new height, sits in the middle of the viewport, its top edge in sight and the
  /// list within its ends.
  void ScrollToMiddle(Node& placeholder, float height, int index) {
    const float s = ScrollOffset(), viewport = ViewportHeight();
    float centre = height / 2 - (RowCentre(placeholder) + placeholder.Height() / 2);
    if (expandedItemIndex_ != -1 && expandedItemIndex_ < index) centre -= expandedHeight_ - ListItemSize().y;
    float change = centre - (s + viewport / 2);
    const float top = centre - height / 2;
    if (top - change < s) change = top - s;
    if (change > 0) {
      float length = listContainer_->Height();
      if (expandedItemIndex_ == -1) length += height - ListItemSize().y;
      change = std::min(change, length - s - viewport);
    } else if (change < 0 && -change > s) {
      change = -s;
    }
    PlayAnimation(UIAnimation::PositionY(*listContainer_, s + change, expandAnimDuration_));
  }

  static void PlayAnimation(UIAnimation& animation) {
    animation.style = UIAnimation::Style::EaseOut;
    animation.startOnFirstFrame = true;
    animation.Play();
  }

  void HoldScrolling() {
    listScrollRect_->SetVelocity(0);
    listScrollRect_->SetEnabled(false);
  }

  void ReleaseScrolling() {
    if (listScrollRect_) listScrollRect_->SetEnabled(true);
    isExpandingOrCollapsing_ = false;
  }

  void SetExpanded(const Node& placeholder, bool expanded) {
    if (Item* item = ViewIn<Item>(placeholder)) item->isExpanded_ = expanded;
  }

  /// Rows that the height animation pushes into or out of sight get or give back their views frame by frame.
  void FollowTheAnimation() {
    Ref<ExpandableListHandler> list = *this;
    RoutineStarter::StartRoutine([list](Component& host) { return UpdateListWhileAnimating(host, list); });
  }

  static Routine UpdateListWhileAnimating(Component&, Ref<ExpandableListHandler> list) {
    while (list && list->IsStanding() && list->isExpandingOrCollapsing_) {
      list->listContainer_->InvalidateLayout();
      co_await EndOfFrame();
      if (!list || !list->IsStanding()) co_return;
      list->UpdateList(false);
    }
  }

  std::vector<T> dataObjects_;
  float expandAnimDuration_;
  int expandedItemIndex_ = -1;
  float expandedHeight_ = 0;
  bool isExpandingOrCollapsing_ = false;
};

}  // namespace zen::levelpack

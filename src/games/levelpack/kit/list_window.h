#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/scroll_view.h"
#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "games/levelpack/kit/kit_policy.h"
#include "games/levelpack/kit/object_pool.h"

namespace zen::levelpack {

/// What the recyclable and the expandable lists share. Each row has an empty placeholder in the scroll content, laid
/// out top to bottom, so that the content has its whole height from the start; only the placeholders that the viewport
/// shows hold an item view, taken from a pool and given back when they scroll away. The visible window runs from
/// `TopItemIndex` to `BottomItemIndex`.
class ListWindow : public Object {
 public:
  /// The size of every placeholder: the template's.
  Vec2 ListItemSize() const { return listItemTemplate_.size; }
  int TopItemIndex() const { return topItemIndex_; }
  int BottomItemIndex() const { return bottomItemIndex_; }
  ObjectPool& ListItemPool() { return *listItemPool_; }
  std::size_t PlaceholderCount() const { return listItemPlaceholders_.size(); }
  /// Null when the scene has destroyed it.
  Node* Placeholder(std::size_t index) const;

 protected:
  ListWindow(ObjectTemplate listItemTemplate, Node& listContainer, ScrollView& listScrollRect, const KitPolicy& policy);

  /// How many rows the window may run over.
  virtual int RowCount() const = 0;
  /// Puts an item view into the placeholder of that row.
  virtual void AddListItem(int index, Node& placeholder, bool addingOnTop) = 0;
  /// Gives back the view that the placeholder holds, if it holds one.
  virtual void RemoveListItem(Node& placeholder) = 0;

  /// Whether the container and the scroll view are still there; a list whose scene has gone does nothing.
  bool IsStanding() const { return listContainer_ && listScrollRect_; }
  void SubscribeToScrolling();
  /// A new placeholder "list_item" of the template's size, at the end of the content.
  Node& AddPlaceholder();
  Node* SoleView(const Node& placeholder) const;

  /// Whether some of the placeholder lies between the scroll offset and the viewport's bottom edge.
  bool IsVisible(const Node& placeholder) const;
  /// Fills visible rows from `startIndex` on, one way, up to the first that is not visible; the last visible index.
  int FillList(int startIndex, int indexInc);
  void UpdateList(bool reset);
  /// Gives back the views of rows that scrolled away, and finds the window again after a jump past it.
  void RecycleList();
  void RemoveAllListItems();
  /// Scrolled to the top, every view given back, and the window filled again.
  void ResetWindow();

  /// The view of that type that the placeholder holds, alone, or null.
  template <class Item>
  Item* ViewIn(const Node& placeholder) const {
    Node* view = SoleView(placeholder);
    return view ? view->Get<Item>() : nullptr;
  }
  /// Calls `bind` (index, item) for each row of the window that holds a view.
  template <class Item, class Bind>
  void ForEachShown(Bind bind) const {
    if (topItemIndex_ < 0 || bottomItemIndex_ < topItemIndex_) return;
    for (int index = topItemIndex_; index <= bottomItemIndex_ && index < RowCount(); ++index) {
      const Node* placeholder = Placeholder(static_cast<std::size_t>(index));
      if (Item* item = placeholder ? ViewIn<Item>(*placeholder) : nullptr) bind(index, *item);
    }
  }
  /// Gives the view back to the pool, then tells it.
  template <class Item>
  void GiveBack(Node& placeholder) {
    Node* view = SoleView(placeholder);
    if (!view) return;
    ObjectPool::ReturnObjectToPool(*view);
    if (Item* item = view->Get<Item>()) item->Removed();
  }

  /// How far the content has moved up: 0 at the top.
  float ScrollOffset() const { return listContainer_->Position().y; }
  void SetScrollOffset(float offset);
  float ViewportHeight() const { return listScrollRect_->GetNode().Height(); }
  /// The placeholder's centre measured from the content's top edge: negative, growing downward.
  float RowCentre(const Node& placeholder) const;

  ObjectTemplate listItemTemplate_;
  Ref<Node> listContainer_;
  Ref<ScrollView> listScrollRect_;
  std::unique_ptr<ObjectPool> listItemPool_;
  std::vector<Ref<Node>> listItemPlaceholders_;
  int topItemIndex_ = 0, bottomItemIndex_ = 0;
};

}  // namespace zen::levelpack

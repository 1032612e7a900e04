/*
 * Keeps item views only on the rows that the viewport shows, so a long list needs few of them. A
 * scroll leads to UpdateList, which gives back views at both ends of the window and then fills
 * outward from what is left. Derived lists supply the row count and put views in or take them out,
 * while this code decides which rows and when. Visibility is worked out from laid-out positions,
 * so the layout must be current before an update.
 */
#include "games/levelpack/kit/list_window.h"

#include "engine/canvas/layout.h"

namespace zen::levelpack {

ListWindow::ListWindow(ObjectTemplate listItemTemplate, Node& listContainer, ScrollView& listScrollRect,
                       const KitPolicy& policy)
    : listItemTemplate_(std::move(listItemTemplate)), listContainer_(listContainer), listScrollRect_(listScrollRect) {
  Node& container = ObjectPool::CreatePoolContainer(listContainer, "pool_container");
  // The pool reads the member, because the parameter has already been moved from.
  listItemPool_ =
      std::make_unique<ObjectPool>(listItemTemplate_, 0, container, ObjectPool::PoolBehaviour::ActiveFlag, policy);
}

Node* ListWindow::Placeholder(std::size_t index) const {
  return index < listItemPlaceholders_.size() ? listItemPlaceholders_[index].Get() : nullptr;
}

void ListWindow::SubscribeToScrolling() {
  listScrollRect_->Scrolled.Connect(*this, [this](float) {
    if (IsStanding()) UpdateList(false);
  });
}

Node& ListWindow::AddPlaceholder() {
  Node& placeholder = listContainer_->AddChild("list_item");
  placeholder.SetSize(ListItemSize());
  listItemPlaceholders_.emplace_back(placeholder);
  return placeholder;
}

Node* ListWindow::SoleView(const Node& placeholder) const {
  return placeholder.Children().size() == 1 ? placeholder.Children().front().get() : nullptr;
}

// Both edges are measured down from the content's top. A row 100 high with its centre at -150
// spans 100 to 200, so it shows while the offset is below 200 and offset plus viewport height is
// above 100. Merely touching an edge does not count.
bool ListWindow::IsVisible(const Node& placeholder) const {
  const float p = RowCentre(placeholder), h = placeholder.Height(), s = ScrollOffset(), height = ViewportHeight();
  return -p - h / 2 < s + height && s < h / 2 - p;
}

// Rows that already hold a view keep it. If the first row is not visible, `startIndex` itself
// comes back, so the result alone does not prove that a row shows.
int ListWindow::FillList(int startIndex, int indexInc) {
  int last = startIndex;
  for (int index = startIndex; index >= 0 && index < RowCount(); index += indexInc) {
    Node* placeholder = Placeholder(static_cast<std::size_t>(index));
    if (!placeholder || !IsVisible(*placeholder)) break;
    if (placeholder->Children().empty()) AddListItem(index, *placeholder, indexInc == -1);
    last = index;
  }
  return last;
}

void ListWindow::UpdateList(bool reset) {
  if (reset) {
    topItemIndex_ = 0;
    bottomItemIndex_ = FillList(0, 1);
    return;
  }
  // Recycling must come first: FillList stops at the first row out of sight, so each end has to
  // stand on a visible row before it can grow.
  RecycleList();
  topItemIndex_ = FillList(topItemIndex_, -1);
  bottomItemIndex_ = FillList(bottomItemIndex_, 1);
}

void ListWindow::RecycleList() {
  const int rows = RowCount();
  if (listItemPlaceholders_.empty() || rows == 0) return;
  const auto visible = [this](int index) {
    const Node* placeholder = Placeholder(static_cast<std::size_t>(index));
    return placeholder && IsVisible(*placeholder);
  };
  const auto giveBack = [this](int index) {
    if (Node* placeholder = Placeholder(static_cast<std::size_t>(index))) RemoveListItem(*placeholder);
  };
  // With window 0 to 4 and a jump to rows 20 to 24, this loop empties all five and leaves top 5
  // above bottom 4. The search below then settles both ends on 20, and UpdateList fills on to 24.
  for (int i = topItemIndex_; i <= bottomItemIndex_ && i < rows && !visible(i); ++i) {
    giveBack(i);
    ++topItemIndex_;
  }
  for (int i = bottomItemIndex_; i >= topItemIndex_ && i < rows && !visible(i); --i) {
    giveBack(i);
    --bottomItemIndex_;
  }
  if (bottomItemIndex_ >= topItemIndex_) return;
  // The whole window scrolled out of sight at once: search from where it was.
  const int start = topItemIndex_ < rows ? topItemIndex_ : bottomItemIndex_;
  const Node* anchor = Placeholder(static_cast<std::size_t>(start));
  if (!anchor) return;
  // Row centres are negative, hence the sign change. An offset beyond the row's centre means
  // searching downward.
  const int step = ScrollOffset() > -RowCentre(*anchor) ? 1 : -1;
  for (int i = start; i >= 0 && i < rows; i += step) {
    if (visible(i)) {
      topItemIndex_ = bottomItemIndex_ = i;
      return;
    }
  }
}

void ListWindow::RemoveAllListItems() {
  for (const Ref<Node>& placeholder : listItemPlaceholders_) {
    if (placeholder) RemoveListItem(*placeholder);
  }
}

// The offset and the layout are settled before the fill because IsVisible reads both. Old views go
// first, since the reset restarts the window at row 0 and would lose track of them.
void ListWindow::ResetWindow() {
  SetScrollOffset(0);
  RemoveAllListItems();
  ForceLayout();
  UpdateList(true);
}

void ListWindow::SetScrollOffset(float offset) { listContainer_->SetPosition({listContainer_->Position().x, offset}); }

float ListWindow::RowCentre(const Node& placeholder) const {
  const Vec2 centre = placeholder.LocalToParent() * placeholder.LocalRect().Center();
  // With the content's top edge at y 500 and the row's centre at 450, the result is -50.
  return centre.y - listContainer_->LocalRect().max.y;
}

}  // namespace zen::levelpack

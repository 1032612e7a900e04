/*
 * Wires the button on a list item's node to the item's click callback, which receives the item's
 * index and data as they are when the click comes.
 */
#include "games/levelpack/kit/recyclable_list.h"

namespace zen::levelpack {

Button* ClickableListItem::UIButton() {
  // A failed lookup is not remembered: the next call searches again.
  if (!uiButton_) uiButton_ = GetNode().Get<Button>();
  return uiButton_.Get();
}

void ClickableListItem::OnStart() {
  if (Button* button = UIButton()) {
    button->Clicked.Connect(*this, [this] { OnButtonClicked(); });
  } else {
    Log::Error("[ClickableListItem] There is no Button component on this node.");
  }
}

void ClickableListItem::OnButtonClicked() {
  if (onListItemClicked_) {
    onListItemClicked_(index_, data_);
  } else {
    Log::Warning("[ClickableListItem] OnListItemClicked has not been set on object {}", GetNode().Name());
  }
}

}  // namespace zen::levelpack

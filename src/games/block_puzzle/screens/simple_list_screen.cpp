/*
 * Carries a tap on a row to the screen that shows the list. The cell calls its item's
 * OnSelectItem, which SetValues has wired to the intent's shared signal, and the screen listens to
 * that signal. The selector screen then runs its callback and goes back.
 */
#include "games/block_puzzle/screens/simple_list_screen.h"

#include "datakit/ui_helpers.h"
#include "ui/style/style.h"

namespace zen::BlockPuzzle {

SimpleItem SimpleItemData::From(std::string value) {
  return std::make_shared<SimpleItemData>(std::move(value), std::string{}, false);
}

SimpleListIntent::SimpleListIntent(const std::vector<std::string>& labels) {
  std::vector<SimpleItem> items;
  for (const std::string& label : labels) items.push_back(SimpleItemData::From(label));
  SetValues(std::move(items));
}

void SimpleListIntent::SetValues(std::vector<SimpleItem> items) {
  shared_->values = std::move(items);
  // Held weakly because the shared block owns the items and the items own these handlers; a
  // shared_ptr here would form a cycle that is never freed.
  std::weak_ptr<Shared> shared = shared_;
  for (const SimpleItem& item : shared_->values) {
    // Replaces a handler set earlier, so an item given to two intents reports only to the later
    // one.
    item->OnSelectItem = [shared](const SimpleItem& tapped) {
      if (const auto alive = shared.lock()) alive->onSelectChanged.Raise(tapped);
    };
  }
}

void SimpleItemCell::Build(Node& root) {
  Node& row = style::Row(root, {.spacing = style::kGap, .padding = Insets::Sides(style::kMargin, style::kSmallGap)});
  row.Stretch();
  style::Sized(root, {.height = style::kRowHeight});
  style::Pressable(root, [this] { OnSelectButton(); });
  iconImage_ = row.AddChild("icon");
  style::Sized(*iconImage_, {.width = style::kIconSize, .height = style::kIconSize});
  Node& texts = style::Widen(style::Column(row, {.spacing = 0}));
  labelText_ = style::Left(style::Text(texts, "", style::Type::Strong));
  descriptionText_ = style::Left(style::Text(texts, "", style::Type::Caption, style::Tone::SoftInk));
  Node& mark = style::Symbol(row, "check", style::Tone::Accent).GetNode();
  selectedState_.Add(Bool::True, {.Objects = {mark}}).Add(Bool::False, {});
}

void SimpleItemCell::ModelUpdated() {
  const SimpleItemData& item = *Model();
  labelText_->SetText(item.Label());
  descriptionText_->SetText(item.Description());
  descriptionText_->GetNode().SetActive(!item.Description().empty());
  // The symbol is added only while the icon node has no child, so repeated updates do not stack
  // symbols.
  if (!item.Icon().empty() && iconImage_->Children().empty()) style::Symbol(*iconImage_, item.Icon());
  iconImage_->SetActive(!item.Icon().empty());
  selectedState_.SetState(AsState(item.IsSelected()));
}

void SimpleItemCell::OnSelectButton() {
  // An item that was not given to an intent may have no handler, and calling an empty
  // std::function throws.
  if (HasModel() && Model()->OnSelectItem) Model()->OnSelectItem(Model());
}

void SimpleSelectorScreen::Build(Node& root) {
  Node& page = style::Page(root, style::Term("Common/Choose"), [this] { OnBackButton(); });
  list = SimpleList(style::ListCard(page));
}

void SimpleSelectorScreen::OnChangeSelection(const SimpleItem& item) {
  // The base's marking is not called, so the items' selected flags stay as the caller set them.
  if (onSelectAction_) onSelectAction_(item);
  OnBackButton();
}

}  // namespace zen::BlockPuzzle

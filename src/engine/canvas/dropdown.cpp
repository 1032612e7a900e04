/*
 * Opens a list of options on an overlay node and turns a click on a row into a new value. Open
 * builds the overlay from the options as they are at that moment: PlaceList picks its side and
 * height, BuildList adds one button per option. New options, a resize or disabling remove the
 * overlay through Close instead of updating it.
 */
#include "engine/canvas/dropdown.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/canvas/button.h"
#include "engine/canvas/input_capture.h"
#include "engine/canvas/layers.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/linear_layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/stage.h"

namespace zen {
namespace {

constexpr int kListOrder = 20'000;
constexpr float kGap = 12;
/// Half a row shows that there are more.
constexpr float kMostRowsShown = 6.5f;
constexpr Vec2 kEverywhere{1e5f};

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  Close();
  options_ = std::move(options);
  // Holds the old index within the new list without raising ValueChanged: index 4 becomes 2 when
  // three options remain.
  SetValueSilently(value_);
}

void Dropdown::SetValue(int index) {
  const int before = value_;
  SetValueSilently(index);
  if (value_ != before) ValueChanged.Raise(value_);
}

void Dropdown::SetValueSilently(int index) {
  // With no options the upper bound is -1, so the outer max has to come last to give 0.
  value_ = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
  if (parts_.caption) parts_.caption->SetPlainText(options_.empty() ? "" : options_[static_cast<std::size_t>(value_)]);
}

void Dropdown::Open() {
  if (IsOpen() || options_.empty() || !IsRunning() || !IsInteractable()) return;
  // PlaceList measures this node, so its rectangle must be up to date first.
  ForceLayout();
  overlay_ = GetNode().Instantiate("dropdown backdrop", [this](Node& overlay) {
    overlay.Add<LayoutElement>(Sizing{.ignored = true});
    overlay.Add<SortingOverride>(kListOrder);
    overlay.Add<Blocker>();
    overlay.Add<TouchArea>(kEverywhere);
    overlay.Add<PressListener>().Clicked.Connect(*this, [this] { Close(); });
    overlay.Add<InputCapture>().BackPressed.Connect(*this, &Dropdown::Close);
    BuildList(overlay.AddChild("dropdown list"));
  });
  // Leaves one row visible above the chosen one: value 5 with rows of 144 scrolls to 576.
  overlay_->GetInChildren<ScrollView>()->ScrollTo(static_cast<float>(value_ - 1) * parts_.rowHeight);
}

void Dropdown::Close() {
  // The reference is cleared before the node is switched off, so a nested Close finds nothing to
  // do.
  if (Node* overlay = std::exchange(overlay_, nullptr).Get()) {
    overlay->SetActive(false);
    overlay->Destroy();
  }
}

void Dropdown::OnDisable() {
  Close();
  Selectable::OnDisable();
}

void Dropdown::BuildList(Node& list) {
  PlaceList(list);
  Node& rows = list.Add<ScrollView>().Content();
  rows.Add<ColumnLayout>();
  if (parts_.dressList) parts_.dressList(list);
  for (int index = 0; const std::string& option : options_) {
    Node& row = rows.AddChild(fmt::format("option/{}", index));
    row.SetHeight(parts_.rowHeight);
    // The list closes first, so handlers of ValueChanged already see IsOpen as false.
    row.Add<Button>().Clicked.Connect(*this, [this, index] {
      Close();
      SetValue(index);
    });
    if (parts_.dressRow) parts_.dressRow(row, option, index == value_);
    ++index;
  }
}

// Below the control, unless it does not fit there and there is more room above.
void Dropdown::PlaceList(Node& list) const {
  const Node& node = GetNode();
  // The window is brought into this node's units, to be comparable with its rectangle and the row
  // height.
  const Rect window = node.LocalToWorld().Inverse().Bounds({{0, 0}, Slot<Stage>().WindowSize()});
  const float roomBelow = node.LocalRect().min.y - window.min.y - 2 * kGap;
  const float roomAbove = window.max.y - node.LocalRect().max.y - 2 * kGap;
  const float wanted = std::min(static_cast<float>(options_.size()), kMostRowsShown) * parts_.rowHeight;
  // If 936 is wanted with 500 below and 700 above, 500 is less than 700 and the list goes above,
  // 700 high. With 800 below it stays below.
  const bool below = roomBelow >= std::min(wanted, roomAbove);
  const float height = std::min(wanted, std::max(below ? roomBelow : roomAbove, parts_.rowHeight));
  list.SetFrame(Rect::At({0, below ? -kGap - height : node.Height() + kGap}, {node.Width(), height}));
}

}  // namespace zen

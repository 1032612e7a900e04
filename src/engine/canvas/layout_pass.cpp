#include "engine/canvas/layout_pass.h"

#include <optional>

#include "engine/canvas/fitters.h"
#include "engine/canvas/layout_element.h"

namespace zen {
namespace {

constexpr int kMaxRepeats = 4;

LayoutItem ItemOf(Node& node) {
  LayoutItem item{.node = &node};
  for (const auto& component : node.Components()) {
    auto* part = ComponentAs<CanvasComponent>(component.get());
    if (part && part->TakesPartInLayout()) part->JoinLayout(item);
  }
  return item;
}

bool IsPlaceable(const LayoutItem& item) {
  return !(item.element && item.element->GetSizing().ignored) &&
         !(item.aspectFitter && item.aspectFitter->FollowsParent()) && !item.node->IsDoomed();
}

bool FitsContent(const LayoutItem& item, Axis axis) { return item.contentFitter && item.contentFitter->Fits(axis); }

std::optional<float> AspectExtent(const LayoutItem& item, Axis axis) {
  return item.aspectFitter ? item.aspectFitter->Extent(axis) : std::nullopt;
}

std::optional<float> FixedExtent(const LayoutItem& item, Axis axis) {
  if (const auto extent = AspectExtent(item, axis)) return extent;
  const int index = Index(axis);
  const Node& node = *item.node;
  if (node.AnchorMin()[index] != node.AnchorMax()[index]) return std::nullopt;
  if (FitsContent(item, axis) || (item.element && item.element->HasSay(axis))) return std::nullopt;
  return node.Size()[index];
}

void MeasureItem(LayoutItem& item, Axis axis, LayoutGroup::Items children) {
  item.indifferent = false;
  if (const auto extent = FixedExtent(item, axis)) {
    item.request = {.min = *extent, .preferred = *extent, .max = *extent};
  } else if (item.group) {
    item.request = item.group->Measure(axis, children);
  } else if (item.content) {
    item.request = item.content->Request(axis);
  } else {
    item.request = {};
    item.indifferent = true;
  }
  if (item.element) item.element->Amend(item, axis);
  if (FitsContent(item, axis) && !item.indifferent) item.request.max = item.request.preferred;
}

void FitFreeItem(const LayoutItem& item, Axis axis) {
  if (const auto extent = AspectExtent(item, axis)) {
    item.node->SetExtent(Index(axis), *extent);
  } else if (FitsContent(item, axis) && !item.indifferent) {
    item.node->SetExtent(Index(axis), item.request.preferred);
  }
}

}  // namespace

// A width may follow from a height, by an aspect: then the widths are settled again.
void LayoutPass::Run(Node& root) {
  Gather(root);
  for (int repeat = 0; repeat < kMaxRepeats; ++repeat) {
    Measure(Axis::Horizontal);
    Arrange(Axis::Horizontal);
    const auto widths = Widths();
    Measure(Axis::Vertical);
    Arrange(Axis::Vertical);
    if (widths == Widths()) return;
  }
}

void LayoutPass::Gather(Node& root) {
  items_.clear();
  families_.clear();
  items_.push_back(ItemOf(root));
  for (std::size_t parent = 0; parent < items_.size(); ++parent) {
    const std::size_t begin = items_.size();
    std::vector<LayoutItem> free;
    for (const auto& child : items_[parent].node->Children()) {
      if (!child->IsActive()) continue;
      const LayoutItem item = ItemOf(*child);
      (!items_[parent].group || IsPlaceable(item) ? items_ : free).push_back(item);
    }
    const std::size_t placedEnd = items_[parent].group ? items_.size() : begin;
    items_.insert(items_.end(), free.begin(), free.end());
    families_.push_back({begin, placedEnd, items_.size()});
  }
}

void LayoutPass::Measure(Axis axis) {
  for (std::size_t index = items_.size(); index-- > 0;) MeasureItem(items_[index], axis, Placed(index));
}

void LayoutPass::Arrange(Axis axis) {
  for (std::size_t parent = 0; parent < items_.size(); ++parent) {
    if (LayoutGroup* group = items_[parent].group) group->Arrange(axis, Placed(parent));
    const Family& family = families_[parent];
    for (std::size_t child = family.free; child < family.end; ++child) FitFreeItem(items_[child], axis);
  }
}

LayoutGroup::Items LayoutPass::Placed(std::size_t parent) const {
  const Family& family = families_[parent];
  return {items_.data() + family.begin, family.free - family.begin};
}

std::vector<float> LayoutPass::Widths() const {
  std::vector<float> widths;
  widths.reserve(items_.size());
  for (const LayoutItem& item : items_) {
    widths.push_back(AspectExtent(item, Axis::Horizontal).value_or(item.node->Width()));
  }
  return widths;
}

}  // namespace zen

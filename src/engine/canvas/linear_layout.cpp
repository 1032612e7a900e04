/*
 * Sizes a row or a column from its children's requests, then places them one axis at a time. Along
 * the direction, the children start at their preferred sizes, grow or shrink to fit the room, and
 * only then does the justification spend what is left. Equal shares skip that path and place each
 * child in a cell. Across the direction, children do not affect each other, so each is sized and
 * aligned on its own. Measure and the placing steps count padding and gaps in the same way, so a
 * layout given its preferred size has no spare room.
 */
#include "engine/canvas/linear_layout.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace zen {
namespace {

using Items = LayoutGroup::Items;

/// Shares `spare` out by weight. What a child cannot take goes to the others.
void Grow(Items children, std::vector<float>& extents, float spare) {
  // A child at its maximum weighs nothing, which takes it out of the next round. A negative
  // flexible value counts as zero.
  const auto weight = [&](std::size_t index) {
    const SizeRequest& request = children[index].request;
    return extents[index] < request.max ? std::max(request.flexible, 0.0f) : 0;
  };
  // A further round is needed only when a child hit its maximum and left some of its share. With
  // 100 to spare and two children of weight 1, one able to take only 20, the first round gives 20
  // and 50, and the second gives the remaining 30 to the other, which ends with 80.
  for (bool capped = true; capped && spare > 0;) {
    float total = 0;
    for (std::size_t index = 0; index < children.size(); ++index) total += weight(index);
    if (total <= 0) return;
    const float share = spare / total;
    capped = false;
    for (std::size_t index = 0; index < children.size(); ++index) {
      const float wanted = extents[index] + share * weight(index);
      const float taken = std::min(wanted, children[index].request.max);
      // This must come before the extent is stored: weight() reads the extent, and a child just
      // filled to its maximum would already weigh nothing.
      capped |= taken < wanted && weight(index) > 0;
      spare -= taken - extents[index];
      extents[index] = taken;
    }
  }
}

/// Takes `missing` from the flexible children first, and then from the rest, as far as each can give.
void Shrink(Items children, std::vector<float>& extents, float missing) {
  // Each pass takes in proportion to what a child can give. If 50 is missing, and a flexible child
  // can give 30 and two others 40 and 10, the first pass takes 30, and the second takes 16 and 4.
  for (const bool flexible : {true, false}) {
    const auto give = [flexible](const LayoutItem& child) {
      return (child.request.flexible > 0) == flexible ? child.request.preferred - child.request.min : 0;
    };
    float total = 0;
    for (const LayoutItem& child : children) total += give(child);
    if (total <= 0) continue;
    // Taking no more than the total stops each child at its minimum. What is still missing after
    // both passes stays missing, and the children overflow the room.
    const float taken = std::min(missing, total);
    for (std::size_t index = 0; index < children.size(); ++index)
      extents[index] -= give(children[index]) * taken / total;
    missing -= taken;
  }
}

float Sum(const std::vector<float>& extents) { return std::accumulate(extents.begin(), extents.end(), 0.0f); }

}  // namespace

LinearLayout::LinearLayout(Axis direction, const LinearStyle& style)
    : LayoutGroup(style.padding),
      direction_(direction),
      spacing_(style.spacing),
      justify_(style.justify),
      across_(style.across) {}

SizeRequest LinearLayout::Measure(Axis axis, Items children) const {
  SizeRequest request;
  float fixed = PaddingAlong(axis);
  if (axis != direction_) {
    request = Largest(children);
  } else {
    fixed += Gaps(children);
    // With equal shares each child counts as much as the largest: preferred sizes of 30 and 50 ask
    // for 100 instead of 80, so that half of it still fits the larger one.
    const SizeRequest share = justify_ == Justify::EqualShares ? Largest(children) : SizeRequest{};
    for (const LayoutItem& child : children) {
      request.min += std::max(child.request.min, share.min);
      request.preferred += std::max(child.request.preferred, share.preferred);
    }
  }
  return {.min = request.min + fixed, .preferred = request.preferred + fixed};
}

void LinearLayout::Arrange(Axis axis, Items children) {
  // ArrangeEqually divides by the number of children, so it must not be reached with none.
  if (children.empty()) return;
  if (axis != direction_) return ArrangeAcross(axis, children);
  if (justify_ == Justify::EqualShares) return ArrangeEqually(children);
  ArrangeAlong(children);
}

float LinearLayout::Gaps(Items children) const {
  return children.empty() ? 0 : spacing_ * static_cast<float>(children.size() - 1);
}

void LinearLayout::ArrangeAlong(Items children) const {
  const float room = Room(direction_) - Gaps(children);
  std::vector<float> extents;
  extents.reserve(children.size());
  for (const LayoutItem& child : children) extents.push_back(child.request.preferred);
  if (const float spare = room - Sum(extents); spare >= 0) {
    Grow(children, extents, spare);
  } else {
    Shrink(children, extents, -spare);
  }

  // Positive if the children could not take all the spare room, negative if even their minimums do
  // not fit. When negative, Center overflows on both sides and End before the start, while
  // SpaceBetween keeps its normal gaps.
  const float left = room - Sum(extents);
  float start = PaddingBefore(direction_);
  float gap = spacing_;
  if (justify_ == Justify::Center) start += left / 2;
  if (justify_ == Justify::End) start += left;
  if (justify_ == Justify::SpaceBetween && left > 0 && children.size() > 1) {
    // With 60 left, three children and a spacing of 10, each of the two gaps becomes 40.
    gap += left / static_cast<float>(children.size() - 1);
  }
  for (std::size_t index = 0; index < children.size(); ++index) {
    Place(*children[index].node, direction_, start, extents[index]);
    start += extents[index] + gap;
  }
}

void LinearLayout::ArrangeEqually(Items children) const {
  const float share = std::max(0.0f, Room(direction_) - Gaps(children)) / static_cast<float>(children.size());
  float start = PaddingBefore(direction_);
  for (const LayoutItem& child : children) {
    PlaceInCell(child, direction_, start, share);
    start += share + spacing_;
  }
}

void LinearLayout::ArrangeAcross(Axis axis, Items children) const {
  const Across across = across_.value_or(direction_ == Axis::Horizontal ? Across::Center : Across::Stretch);
  // Stretch gets 0.5 as well, which centres a child that stays smaller than the room.
  const float alignment = across == Across::Start ? 0 : across == Across::End ? 1 : 0.5f;
  const float room = Room(axis);
  for (const LayoutItem& child : children) {
    const SizeRequest& request = child.request;
    const bool fills = across == Across::Stretch || child.indifferent || request.flexible > 0;
    const float extent = request.Filling(fills ? room : std::min(room, request.preferred));
    Place(*child.node, axis, PaddingBefore(axis) + (room - extent) * alignment, extent);
  }
}

}  // namespace zen

#include "engine/canvas/layout_element.h"

#include <algorithm>

namespace zen {
namespace {

struct AxisSizing {
  std::optional<float> preferred, min, flexible, max;
};

AxisSizing Along(const Sizing& sizing, Axis axis) {
  if (axis == Axis::Horizontal) return {sizing.width, sizing.minWidth, sizing.flexibleWidth, sizing.maxWidth};
  return {sizing.height, sizing.minHeight, sizing.flexibleHeight, sizing.maxHeight};
}

}  // namespace

bool LayoutElement::HasSay(Axis axis) const {
  const AxisSizing given = Along(sizing_, axis);
  return given.preferred || given.flexible;
}

void LayoutElement::Amend(LayoutItem& item, Axis axis) const {
  const AxisSizing given = Along(sizing_, axis);
  SizeRequest& request = item.request;
  if (given.preferred) {
    request = SizeRequest::Exactly(*given.preferred);
    if (given.flexible.value_or(0) <= 0) request.max = *given.preferred;
  }
  request.flexible = given.flexible.value_or(request.flexible);
  request.max = given.max.value_or(request.max);
  request.min = given.min.value_or(std::min(request.min, request.max));
  request.max = std::max(request.max, request.min);
  request.preferred = std::clamp(request.preferred, request.min, request.max);
  if (given.preferred || given.min) item.indifferent = false;
}

}  // namespace zen

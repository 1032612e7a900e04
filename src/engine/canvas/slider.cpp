/*
 * Keeps a value inside a range and shows it by anchoring the fill and the handle at its share of
 * the track. Drags, clicks and changes of range all end in `SetValueSilently`; `SetValue` adds the
 * signal.
 */
#include "engine/canvas/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/layout.h"

namespace zen {

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = std::max(min, max);
  SetValueSilently(value_);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  SetValueSilently(value_);
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueSilently(value);
  // Compared after rounding and clamping, so a drag within one whole number raises nothing.
  if (value_ != before) ValueChanged.Raise(value_);
}

void Slider::SetValueSilently(float value) {
  if (std::isnan(value)) return;
  value_ = std::clamp(wholeNumbers_ ? std::round(value) : value, min_, max_);
  // 15 in a range of 10 to 30 gives 0.25; an empty range gives 0 instead of dividing by zero.
  const float share = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
  if (Node* fill = parts_.fill.Get()) fill->SetAnchors({0, fill->AnchorMin().y}, {share, fill->AnchorMax().y});
  if (Node* handle = parts_.handle.Get()) {
    handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
  }
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect track = parts_.track->LocalRect();
  if (!IsInteractable() || track.Width() <= 0) return;
  // A pointer beyond the track gives a value beyond the range, which `SetValue` clamps.
  SetValue(std::lerp(min_, max_, (parts_.track->ToLocal(event.position).x - track.min.x) / track.Width()));
}

bool Slider::AcceptsDrag(Vec2 travel) const { return IsInteractable() && RunsAlong(travel, Axis::Horizontal); }

}  // namespace zen

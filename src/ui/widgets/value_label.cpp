/*
 * Counts a label from the number it shows to a target, one step a frame. At most one counting
 * routine runs: a new value during a count changes the start, target and elapsed time that the
 * routine reads, instead of starting another. The notification label, if there is one, opens with
 * each change and closes when the count ends.
 */
#include "ui/widgets/value_label.h"

#include <cmath>
#include <limits>

#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "engine/core/waits.h"
#include "platform/device/value_extensions.h"

namespace zen::Vantor::UI {
namespace {

/// Stops at the ends of the range instead of overflowing.
std::int64_t Difference(std::int64_t to, std::int64_t from) {
  using Limits = std::numeric_limits<std::int64_t>;
  // The limit is moved by `from` rather than subtracting first, so the test itself cannot
  // overflow.
  if (from < 0 && to > Limits::max() + from) return Limits::max();
  if (from > 0 && to < Limits::min() + from) return Limits::min();
  return to - from;
}

std::int64_t Between(std::int64_t from, std::int64_t to, float fraction) {
  // Returns the exact target, which `double` arithmetic could miss for large numbers.
  if (fraction >= 1) return to;
  // Rounds down in both directions: halfway from 10 to 7 is 8.
  return from + static_cast<std::int64_t>(std::floor(fraction * static_cast<double>(Difference(to, from))));
}

}  // namespace

void VantorValueLabel::SetValue(std::int64_t value, bool animate) {
  targetValue_ = value;
  startingValue_ = shownValue_.value_or(0);
  if (!animate || !GetNode().IsActive()) return SetTargetValue();

  // Kept during a running count, so going from 100 to 150 and then to 180 announces +80.
  if (!isUpdating_) initialValue_ = startingValue_;
  if (settings_.notificationLabel) settings_.notificationLabel->ShowValue(Difference(value, initialValue_));
  elapsedTime_ = {};
  if (!isUpdating_) Count();
}

void VantorValueLabel::SetTargetValue() {
  if (std::exchange(isUpdating_, false)) {
    StopAllRoutines();
    if (settings_.notificationLabel) settings_.notificationLabel->HideValue();
  }
  Show(targetValue_);
}

std::string VantorValueLabel::GetMonospaceFormattedText(std::string_view text) const {
  const auto tag = [](float width) { return fmt::format("<mspace={}em>", width); };
  const std::string digits = tag(settings_.monospaceWidth);
  std::string tagged = digits;
  for (const char character : text) {
    // The comma gets its own width, and the digits' width is restored after it.
    if (character == ',') {
      tagged += tag(settings_.commaSeparatorMonospaceWidth) + ',' + digits;
    } else {
      tagged += character;
    }
  }
  return tagged;
}

void VantorValueLabel::OnEnable() {
  // A count cut off by deactivation is not resumed but jumps to its target.
  if (isUpdating_) SetTargetValue();
}

Routine VantorValueLabel::Count() {
  isUpdating_ = true;
  // A new value may come in the very frame between the notification's closing and the last step.
  do {
    while (elapsedTime_ < settings_.duration) {
      Show(Between(startingValue_, targetValue_, static_cast<float>(elapsedTime_ / settings_.duration)));
      elapsedTime_ += Slot<Clock>().FrameTime();
      co_await NextFrame();
    }
    if (settings_.notificationLabel) settings_.notificationLabel->HideValue();
    co_await NextFrame();
  } while (elapsedTime_ < settings_.duration);
  // Cleared before the last `Show`, so that a listener which sets a new value there starts a fresh
  // count.
  isUpdating_ = false;
  Show(targetValue_);
}

void VantorValueLabel::Show(std::int64_t value) {
  if (shownValue_ == value) return;
  const std::string text =
      settings_.useCommaSeparatorFormat ? TextExtensions::GetDelimiterFormattedNumber(value) : ToText(value);
  Label().SetText(settings_.monospaceFont ? GetMonospaceFormattedText(text) : text);
  // The old value is an optional, empty only the first time; an old value of 0 still raises the
  // signal.
  if (std::exchange(shownValue_, value)) onValueChanged.Raise();
}

}  // namespace zen::Vantor::UI

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/signal.h"
#include "engine/scene/routine.h"
#include "ui/widgets/value_notification_label.h"

namespace zen::Vantor::UI {

struct ValueLabelSettings {
  /// Optional. A quick series of changes shows their total.
  Ref<VantorValueNotificationLabel> notificationLabel;
  Seconds duration = 200ms;
  bool monospaceFont = false;
  bool useCommaSeparatorFormat = false;
  /// In em.
  float monospaceWidth = 0.6f, commaSeparatorMonospaceWidth = 0.3f;
};

/// Shows a number in its node's label, and counts up or down to each new one.
class VantorValueLabel : public Component {
 public:
  explicit VantorValueLabel(ValueLabelSettings settings = {}) : settings_(std::move(settings)) {}

  /// Without animation, or on an inactive node, the value shows at once and a running count ends.
  void SetValue(std::int64_t value, bool animate);
  /// Shows the target at once.
  void SetTargetValue();

  zen::Label& Label() const { return GetNode().Require<zen::Label>(); }
  std::string GetMonospaceFormattedText(std::string_view text) const;

  /// The shown number has changed; not raised for the first.
  Signal<> onValueChanged;

 private:
  void OnEnable() override;

  Routine Count();
  void Show(std::int64_t value);

  ValueLabelSettings settings_;
  /// Shown when the present series of changes began, and when the last of them came.
  std::int64_t initialValue_ = 0, startingValue_ = 0;
  std::optional<std::int64_t> shownValue_;
  std::int64_t targetValue_ = 0;
  Seconds elapsedTime_{0};
  /// Stays set when deactivation cuts the count off.
  bool isUpdating_ = false;
};

}  // namespace zen::Vantor::UI

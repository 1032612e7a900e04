#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace zen {

/// Tells the parts of the push service when the app gains or loses the focus.
class PushNotificationsLifecycleHelper final : public Component {
 public:
  /// Made on first use, on a persistent node.
  static PushNotificationsLifecycleHelper& Instance();

  Signal<bool> OnFocusChanged;

 private:
  void OnAppFocus(bool focused) override { OnFocusChanged.Raise(focused); }
};

}  // namespace zen

#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace zen {

/// Takes all input for an overlay. While it runs, pointers reach only its node and what lies inside, polling sees no
/// touch and no key, and the back key comes here. Of several, the one that was enabled last holds.
class InputCapture : public Component {
 public:
  /// The one that holds, or null.
  static InputCapture* Current();

  Signal<> BackPressed;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace zen

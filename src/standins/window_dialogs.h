#pragma once

#include "platform/device/native_popups.h"

namespace zen {

/// The system's dialogs, drawn in the window over everything else.
class WindowDialogs : public INativeDialogs {
 public:
  Task<bool> Show(NativeDialog dialog) override;
};

}  // namespace zen

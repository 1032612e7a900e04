#pragma once

#include "shell/debug/zentile_debug_info_screen.h"

namespace zen {

/// A game's information for testers: who this device is to the services, and the switches of the ads.
class DebugInfoScreen : public ZentileDebugInfoScreen {
 public:
  /// Its rows, for a game that shows them on a page of its own.
  static Models AppRows();

 protected:
  Models GetModels() override { return AppRows(); }
};

}  // namespace zen

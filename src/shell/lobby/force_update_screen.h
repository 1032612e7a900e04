#pragma once

#include "ui/navigation/ui_screen.h"

namespace zen {

/// Covers the lobby, with no way back, when the game server has refused this version.
class ForceUpdateScreen : public UIScreen<> {
 public:
  static void OnClickUpdate();

 private:
  void Build(Node& root) override;
};

}  // namespace zen

#pragma once

#include "ui/navigation/ui_screen.h"

namespace zen {

class LobbySettingsScreen : public UIScreen<> {
 public:
  /// That many taps on the version do nothing; each further one opens the debug screen.
  static constexpr int kDebugClickThreshold = 6;

  void OnClickInviteFriend();
  void OnClickDebugButton();

 private:
  void Build(Node& root) override;

  int debugClickCounter_ = 0;
};

}  // namespace zen

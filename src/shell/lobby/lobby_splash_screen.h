#pragma once

#include "ui/navigation/ui_screen.h"

namespace zen {

/// Shows the logo for a moment, and then makes way for the lobby.
class LobbySplashScreen : public UIScreen<> {
 private:
  void Build(Node& root) override;
  void OnScreenLoaded() override { Present(); }
  void OnClose() override;
  Task<> Present();

  Ref<Node> logo_;
};

}  // namespace zen

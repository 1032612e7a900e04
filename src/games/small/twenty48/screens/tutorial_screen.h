#pragma once

#include "ui/navigation/ui_screen.h"

namespace zen::Twenty48 {

/// The rules, and a button for a new game.
class TutorialScreen : public UIScreen<> {
 private:
  void Build(Node& root) override;
  void OnClickNewGame();
};

}  // namespace zen::Twenty48

#pragma once

#include "games/small/common/game_page.h"

namespace zen::Twenty48 {

/// The board and the scores. It holds the game's controller.
class MainScreen : public Small::GamePage {
 private:
  void Build(Node& root) override;
  void LogDiscontinued() override;
  void OnClickSettingsButton() override;
  void OnClickNewGame() override;
};

}  // namespace zen::Twenty48

#pragma once

#include "games/small/common/game_page.h"

namespace zen::HuePuzzle {

/// The board, the moves and the clock. It holds the game's controller.
class GameScreen : public Small::GamePage {
 private:
  void Build(Node& root) override;
  void OnClickHome() override;
  void OnClickSettings() override;
  void OnClickNewGame() override;
  void AbandonGame();
};

}  // namespace zen::HuePuzzle

#pragma once

#include "games/small/common/game_page.h"

namespace zen::HuePuzzle {

/// The board, the moves and the clock. It holds the game's controller.
class GameScreen : public Small::GamePage {
 public:
  /// Only the home button leaves this game.
  void OnAndroidBackPressed() override {}

 private:
  void Build(Node& root) override;
  void LogDiscontinued() override;
  void OnClickSettingsButton() override;
  void OnClickNewGame() override;
  void AbandonGame();
};

}  // namespace zen::HuePuzzle

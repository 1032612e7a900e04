#pragma once

#include "games/small/common/game_page.h"

namespace zen::SlidingPuzzle {

/// The board, the counters and the tools. It holds the game's controller.
class GameScreen : public Small::GamePage {
 private:
  void Build(Node& root) override;
  void LogDiscontinued() override;
  void OnClickSettingsButton() override;
  void OnClickNewGame() override;
};

}  // namespace zen::SlidingPuzzle

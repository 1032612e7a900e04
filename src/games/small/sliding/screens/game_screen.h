#pragma once

#include "games/small/common/game_page.h"

namespace zen::SlidingPuzzle {

/// The board, the counters and the tools. It holds the game's controller.
class GameScreen : public Small::GamePage {
 public:
  void OnAndroidBackPressed() override;

 private:
  void Build(Node& root) override;
  void OnClickHome() override;
  void OnClickSettings() override;
  void OnClickNewGame() override;
};

}  // namespace zen::SlidingPuzzle

#pragma once

#include "games/small/common/end_page.h"

namespace zen::Twenty48 {

/// The final score and board. Every way out of it starts a new game.
class EndGameScreen : public UIScreen<> {
 public:
  explicit EndGameScreen(Small::Ending ending = Small::Ending::Loss) : ending_(ending) {}

  void OnAndroidBackPressed() override { OnClickNewGame(); }

 private:
  void Build(Node& root) override;
  void OnScreenLoading() override;
  void OnClickNewGame();

  Small::Ending ending_;
};

class EndGameHighScoreScreen : public EndGameScreen {
 public:
  EndGameHighScoreScreen() : EndGameScreen(Small::Ending::Record) {}
};

}  // namespace zen::Twenty48

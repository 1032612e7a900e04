/*
 * Declares the screen shown after a solved game. On loading it shows a copy of the board and
 * deletes the save, and its new game button leads on to the choice of size.
 */
#pragma once

#include "games/small/common/end_page.h"

namespace zen::HuePuzzle {

using Small::GameOverScreenIntent;

class GameOverScreen : public Small::SolvedScreen {
 public:
  using SolvedScreen::SolvedScreen;

  std::optional<ScreenTemplate> ScreenTemplateOverride(const GameOverScreenIntent& intent) const override {
    return HighScoreVariant<GameOverScreen>(intent);
  }

 private:
  void OnScreenLoading() override;
  void OnClickNewGame() override;
  void ShowBoardInItsPlace(const Node& board) const;
};

}  // namespace zen::HuePuzzle

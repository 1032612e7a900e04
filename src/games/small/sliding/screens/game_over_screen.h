#pragma once

#include "games/small/common/end_page.h"

namespace zen::SlidingPuzzle {

using Small::GameOverScreenIntent;

/// The result, with the whole picture or the plain tiles in their order.
class GameOverScreen : public Small::SolvedScreen {
 public:
  using SolvedScreen::SolvedScreen;

  std::optional<ScreenTemplate> ScreenTemplateOverride(const GameOverScreenIntent& intent) const override {
    return HighScoreVariant<GameOverScreen>(intent);
  }

 private:
  void OnScreenLoading() override;
  void OnClickNewGame() override;
  virtual void FillPlaceholder();
};

/// The result, with a copy of the coloured board.
class ColorSlideGameOverScreen : public GameOverScreen {
 public:
  using GameOverScreen::GameOverScreen;

  std::optional<ScreenTemplate> ScreenTemplateOverride(const GameOverScreenIntent& intent) const override {
    return HighScoreVariant<ColorSlideGameOverScreen>(intent);
  }

 private:
  void FillPlaceholder() override;
};

}  // namespace zen::SlidingPuzzle

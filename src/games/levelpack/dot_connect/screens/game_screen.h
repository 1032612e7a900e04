#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "games/levelpack/dot_connect/views/game_grid.h"
#include "games/levelpack/kit/screen.h"

namespace zen::dot_connect {

/// The screen of the level being played: the moves, the lines joined and the share of the board filled over the
/// grid, and under it the previous level, undo, reset, the hint and the next level.
class GameScreen : public levelpack::Screen {
 public:
  explicit GameScreen(const levelpack::KitPolicy& policy) : Screen(policy, "game") {}

  GameGrid* Grid() const { return grid_.Get(); }
  Label* HintsText() const { return hintsText_.Get(); }
  Button* PreviousButton() const { return previousButton_.Get(); }
  Button* NextButton() const { return nextButton_.Get(); }

 protected:
  void Build(Node& root) override;

 private:
  Ref<GameGrid> grid_;
  Ref<Label> hintsText_;
  Ref<Button> previousButton_, nextButton_;
};

}  // namespace zen::dot_connect

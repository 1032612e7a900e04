/*
 * Opens the game screen once the base application has done its own start.
 */
#include "games/small/hue/hue_puzzle_application.h"

#include "games/small/hue/screens/game_screen.h"

namespace zen {

void HuePuzzleApplication::AppStart() {
  BaseApplication::AppStart();
  Navigation->Push<HuePuzzle::GameScreen>();
}

}  // namespace zen

/*
 * Picks the screen on which sudoku opens: the rules on a first run, otherwise the lobby.
 */
#include "games/sudoku/screens/title_screen.h"

#include "games/sudoku/screens/how_to_play_screen.h"
#include "games/sudoku/screens/sudoku_lobby_screen.h"
#include "games/sudoku/sudoku_application.h"
#include "ui/navigation/navigation_screen.h"

namespace zen::Sudoku {

// Static and given its navigation, so it can be called without a TitleScreen.
void TitleScreen::PushGameScreen(INavigation& navigation) {
  if (SudokuApplication::IsFirstRun()) {
    navigation.NavigateTo<HowToPlayScreen>({.HasCloseButton = true}, Animated::No);
  } else {
    navigation.NavigateTo<SudokuLobbyScreen>();
  }
}

}  // namespace zen::Sudoku

/*
 * Opens screens and a notice over the board through the application's navigation. Nothing here
 * pauses the game or changes the session; what is pushed gets all it needs in its intent.
 */
#include "games/sudoku/game_routes.h"

#include "games/sudoku/screens/daily_challenges_screen.h"
#include "games/sudoku/screens/main_menu_screen.h"
#include "games/sudoku/screens/new_game_screen.h"
#include "games/sudoku/services/localization.h"
#include "games/sudoku/services/sudoku_analytics.h"
#include "games/sudoku/sudoku_application.h"
#include "games/sudoku/sudoku_sounds.h"
#include "ui/navigation/simple_popup.h"

namespace zen::Sudoku {

void OpenCalendar(const GameSession& session) {
  const auto* daily = session.AsDaily();
  // A game of an earlier day opens the calendar on that day, even when it is played today.
  SudokuApplication::Navigation()->Push<DailyChallengesScreen>(
      {.SelectedDate = daily ? daily->DailyChallengeDay() : DateTime::Today()});
}

void OpenNewGame() {
  // A game is in play on this route, and starting another plain one overwrites the stored plain
  // game, so the warning is switched on.
  SudokuApplication::Navigation()->Push<NewGameScreen>({.HasWarning = true,
                                                        .PlaceOpenedFrom = NewGameScreenIntent::OpenedFrom::SudokuField,
                                                        .ScreenName = SudokuAnalytics::MainScreen});
}

void OpenMenu() { SudokuApplication::Navigation()->Push<MainMenuScreen>(); }

void ShowNoConnection() {
  // The popup has a single button and no action of its own for it.
  SudokuApplication::Navigation()->ShowPopup<SimplePopup>({.HasNoButton = false,
                                                           .Title = Localization::Text::WarningTitle(),
                                                           .Message = Localization::Text::NoInternetConnection(),
                                                           .YesButtonText = Localization::Text::OkButton()});
  PlaySound(Clips::errorClip);
}

}  // namespace zen::Sudoku

/*
 * Gathers the scene's screens and popups into one list of templates, for navigation to create them
 * from. The list is fixed at compile time as template arguments, so a new screen needs both its
 * include and its name here.
 */
#include "games/sudoku/screens/screen_templates.h"

#include "games/sudoku/screens/ads_screen.h"
#include "games/sudoku/screens/daily_challenges_screen.h"
#include "games/sudoku/screens/debug_cheat_screen.h"
#include "games/sudoku/screens/game_over_popup.h"
#include "games/sudoku/screens/how_to_play_screen.h"
#include "games/sudoku/screens/language_screen.h"
#include "games/sudoku/screens/main_menu_screen.h"
#include "games/sudoku/screens/new_game_screen.h"
#include "games/sudoku/screens/pause_screen.h"
#include "games/sudoku/screens/settings_screen.h"
#include "games/sudoku/screens/statistics_screen.h"
#include "games/sudoku/screens/sudoku_lobby_screen.h"
#include "games/sudoku/screens/sudoku_main_screen.h"
#include "games/sudoku/screens/theme_popup.h"
#include "games/sudoku/screens/title_screen.h"
#include "games/sudoku/screens/win_screen.h"
#include "games/sudoku/screens/win_screen_daily_challenge.h"
#include "shell/debug/debug_info_screen.h"

namespace zen::Sudoku {

// SimpleChoicePopup is declared in statistics_screen.h, so that include serves two entries.
// DebugInfoScreen comes from the shell and not from sudoku's own screens.
std::vector<ScreenTemplate> ScreenTemplates() {
  return TemplatesOf<TitleScreen, SudokuLobbyScreen, SudokuMainScreen, PauseScreen, ThemePopup, NewGameScreen,
                     WinScreen, WinScreenDailyChallenge, GameOverPopup, AdsScreen, DailyChallengesScreen,
                     MainMenuScreen, SettingsScreen, StatisticsScreen, SimpleChoicePopup, HowToPlayScreen,
                     LanguageScreen, DebugCheatScreen, DebugInfoScreen>();
}

}  // namespace zen::Sudoku

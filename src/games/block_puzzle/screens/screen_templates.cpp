#include "games/block_puzzle/screens/screen_templates.h"

#include "games/block_puzzle/screens/daily/collections_screens.h"
#include "games/block_puzzle/screens/daily/daily_calendar_screen.h"
#include "games/block_puzzle/screens/debug/gameplay_overlay.h"
#include "games/block_puzzle/screens/debug/kerrowa_debug_info_screen.h"
#include "games/block_puzzle/screens/end_game_animation_screen.h"
#include "games/block_puzzle/screens/end_game_screen.h"
#include "games/block_puzzle/screens/game_screen.h"
#include "games/block_puzzle/screens/home_screen.h"
#include "games/block_puzzle/screens/meta/language_select_screen.h"
#include "games/block_puzzle/screens/meta/side_screens.h"
#include "games/block_puzzle/screens/minigame/minigame_screens.h"
#include "games/block_puzzle/screens/popups.h"
#include "games/block_puzzle/screens/settings_screen.h"
#include "games/block_puzzle/screens/simple_list_screen.h"
#include "games/block_puzzle/screens/stats_screen.h"
#include "shell/debug/debug_info_screen.h"
#include "shell/lobby/force_update_screen.h"

namespace zen::BlockPuzzle {

std::vector<ScreenTemplate> ScreenTemplates() {
  return TemplatesOf<
      // The home, which takes the look of the lobby variant.
      HomeScreen,
      // The games.
      GameScreen, GameDailyScreen, GameScreenTutorial, DailyChallengeTutorialScreen,
      // The ends of a game.
      EndGameAnimationScreen, EndDailyAnimationWinScreen, EndGameScreen, EndGameHighScoreScreen, EndDailyWinScreen,
      EndDailyLoseScreen,
      // The popups.
      EndTutorialScreen, EndDailyChallengeTutorialScreen, PopupSkipTutorialScreen, PopupStartNewGameScreen,
      PopupStartTutorialScreen, PopupResetStatsScreen,
      // The days and their gems.
      DailyCalendarScreen, PopupCollectionsScreen, PopupCollectionCurrentMonthScreen, PopupCollectionFirstGemScreen,
      // The rescue game, which no start reaches.
      MiniGameScreen, MinigameWinScreen, MinigameFailScreen,
      // Around the games.
      SettingsScreen, PopupStatsScreen, SimpleSelectorScreen, LanguageSelectScreen, DebugInfoScreen, ForceUpdateScreen,
      // For testers, and those that nothing in the game opens.
      KerrowaDebugInfoScreen, DebugScreen, DebugViewerScreen, RateUsScreen, GDPRScreen, BlockedLoadingScreen,
      SplashScreen>();
}

}  // namespace zen::BlockPuzzle

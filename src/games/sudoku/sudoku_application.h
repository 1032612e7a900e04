#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/routine.h"
#include "games/sudoku/model/daily_challenges_progress.h"
#include "games/sudoku/model/game_session_manager.h"
#include "games/sudoku/model/game_settings.h"
#include "games/sudoku/model/game_stats.h"
#include "shell/base_application.h"

namespace zen::Sudoku {

class ThemeManager;

/// Whether a game's start tries for an interstitial.
enum class ShowAd : bool { No, Yes };

/// The root of the sudoku scene: it holds the services that the screens share, and leads into and out of games.
/// The static functions need the scene to be there.
class SudokuApplication : public BaseApplication {
 public:
  using ScreenName = std::optional<std::string>;

  static Ref<SudokuApplication> Instance() { return InstanceAs<SudokuApplication>(); }

  /// Known from the start step on; the others from the creation step.
  static Ref<INavigation> Navigation() { return Instance()->BaseApplication::Navigation; }
  static Sudoku::GameSettings& GameSettings() { return GetServices().settings; }
  static Sudoku::GameSessionManager& GameSessionManager() { return GetServices().sessions; }
  static Sudoku::GameStats& GameStats() { return GetServices().stats; }
  static Sudoku::DailyChallengesProgress& DailyChallengesProgress() { return GetServices().dailyProgress; }
  static Sudoku::ThemeManager& ThemeManager();

  /// Null before the first game.
  static std::shared_ptr<GameSession> ActiveGameSession() { return GameSessionManager().ActiveGameSession(); }
  /// The same, when it is a daily challenge.
  static std::shared_ptr<DailyChallengeGameSession> DailyChallengeActiveGameSession() {
    return GameSessionManager().DailyChallengeGameSession();
  }

  /// The app's first run, which opens on the rules whose Play starts a game. A stored game in progress makes it a later
  /// run, for preferences that were lost must not cost that game.
  static bool IsFirstRun();

  /// One count for all games. It is small enough to be added to.
  static int Hints();
  static void SetHints(int hints);
  static void AddNewGameHints();

  /// A flow whose level or save cannot be read logs that, and leaves the screens as they are.
  static void StartNewSimpleGame(GameDifficulty difficulty, ShowAd showAd, ScreenName screenName);
  static void ContinueSimpleGame();
  /// Starts, continues or replays the day's game.
  static void StartDailyChallenge(DateTime date, ShowAd showAd, ScreenName screenName);
  static void RestartActiveGame();
  /// To sudoku's own home screen.
  static void GoToLobby();

  /// Deletes the day's game. The day is as it was before that game began.
  static void MarkDailyChallengeAsLost(DateTime date);
  /// Does the same to each day under way whose game is no longer stored.
  static void ValidateDailyChallengesFiles();

  /// Keeps the screen awake, or lets it sleep, as the settings say.
  static void ApplyScreenDimming();

  bool BackButtonHandleEnabled = false;

 protected:
  void OnCreate() override;
  void AppStart() override;
  void OnUpdate() override;
  void OnAppPause(bool paused) override;
  void OnDestroy() override;

 private:
  enum class StartSound { Played, Silent };

  struct Services {
    explicit Services(ZentileSimpleStorage& storage)
        : settings(storage), sessions(storage, settings), stats(storage), dailyProgress(storage) {}

    Sudoku::GameSettings settings;
    Sudoku::GameSessionManager sessions;
    Sudoku::GameStats stats;
    Sudoku::DailyChallengesProgress dailyProgress;
  };

  static Services& GetServices() { return Instance()->services_.value(); }
  static void ShowFirstScreen();
  static void SettleEndedDailyChallenge(DateTime date);
  static void ContinueStoredDailyChallenge(DateTime date, ShowAd showAd);

  void StartTheGame(ShowAd showAd, StartSound sound = StartSound::Played);
  Routine ShowNewGameInterstitial();

  std::optional<Services> services_;
  /// None when the stay in the background, if any, is not to count.
  std::optional<DateTime> minimizedTime_;
};

}  // namespace zen::Sudoku

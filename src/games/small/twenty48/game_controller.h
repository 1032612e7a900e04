#pragma once

#include <functional>
#include <string>

#include "games/small/twenty48/rules/moves.h"
#include "games/small/twenty48/views/board_view.h"
#include "games/small/twenty48/views/swipe_detector.h"
#include "platform/analytics/game_events.h"
#include "platform/core/manager_singleton.h"
#include "ui/navigation/navigation_screen.h"

namespace zen::Twenty48 {

enum class GameState { NewGame, Playing, GameOver };

/// Runs the game: it asks the rules what happens, tells the views, and keeps the save, the best score and the
/// analytics up to date. At its start it continues the saved game, or begins a new one.
class GameController : public ManagerSingleton<GameController> {
 public:
  struct Views {
    Ref<BoardView> board;
    Ref<SwipeDetector> swipes;
    Ref<Label> score, bestScore;
  };

  explicit GameController(Views views) : views_(std::move(views)) {}

  /// It changes only when a game is over.
  static int GameScoreBest();
  /// Every start counts, a continued game's too.
  static int GameCountOverall();
  const FieldState& GameField() const { return gameField_; }

  /// The present board stays until the ad is over.
  void NewGameWithInterstitial(GameStartType type, const std::string& screenName);
  /// Asks first, and runs `closeAction` if the player agrees.
  void NewGamePopup(GameStartType type, const std::string& screenName, const std::function<void()>& closeAction = {});
  void LogGameEnded(GameEndReason reason, const std::string& screenName) const;
  void ResetStatistic();
  static void DeleteSaveGame();
  /// For debugging: it logs no end of the game.
  void ForceGameOver() { GameOverScreen(); }

  /// Each is raised once for a swipe that did so.
  Signal<> onMoveTile, onMergeTile;

 private:
  void OnStart() override;
  void OnUpdate() override;

  void LoadGame(const FieldState& saved);
  void NewGame();
  void PlaySwipe(Direction direction);
  void SpawnTile();
  void GameOverScreen();
  void UpdateScore() const;

  Views views_;
  Ref<INavigation> navigation_;
  FieldState gameField_;
  GameState gameState_ = GameState::NewGame;
  bool moved_ = false, merged_ = false;
};

}  // namespace zen::Twenty48

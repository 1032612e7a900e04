#pragma once

#include <optional>
#include <string>

#include "games/sudoku/game_pause.h"
#include "games/sudoku/rules/game_difficulty.h"
#include "ui/navigation/ui_screen.h"

namespace zen::Sudoku {

struct NewGameScreenIntent {
  enum class OpenedFrom { GameOverScreen = 1, SudokuField, Lobby, WinScreen };

  /// That the current game will be lost.
  bool HasWarning = true;
  bool HasRestartOption = true;
  /// Without it, the back key does nothing either.
  bool HasCloseButton = true;
  OpenedFrom PlaceOpenedFrom = OpenedFrom::Lobby;
  /// Reported with the new game's start.
  std::optional<std::string> ScreenName;
};

/// The choice of difficulty. Opened from the board, it pauses the game.
class NewGameScreen : public UIScreen<NewGameScreenIntent>, public GamePause::Holder {
 public:
  /// That of the active game; without one, medium.
  static void StartGameWithSameDifficulty(std::optional<std::string> screenName);

  void StartEasyGame() { Choose(GameDifficulty::Easy); }
  void StartMediumGame() { Choose(GameDifficulty::Medium); }
  void StartHardGame() { Choose(GameDifficulty::Hard); }
  void StartExpertGame() { Choose(GameDifficulty::Expert); }
  void StartNewGameWithDifficulty(GameDifficulty difficulty);
  void RestartGame();
  void CloseButtonClick();
  void OnClose() override;

 private:
  void Build(Node& root) override;
  void OnScreenLoading() override;
  void OnScreenLoaded() override;

  bool HoldsPause() const override;
  void Choose(GameDifficulty difficulty);
  void LogCommonStartGameEvents() const;

  Ref<Node> hiddenObjectsInWinPopup_, closeButton_, restartButtonGroup_;
};

}  // namespace zen::Sudoku

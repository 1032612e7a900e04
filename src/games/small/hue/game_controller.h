#pragma once

#include <optional>
#include <string>

#include "games/small/common/puzzle_chips.h"
#include "games/small/common/swap_picker.h"
#include "games/small/hue/views/board_view.h"
#include "platform/analytics/game_events.h"
#include "platform/core/manager_singleton.h"
#include "ui/navigation/navigation_screen.h"

namespace zen::HuePuzzle {

/// Runs the game: it turns taps into swaps, and keeps the clock, the save, the records and the analytics up to date.
/// At its start it continues the saved game, or asks for the size of a new one.
class GameController : public ManagerSingleton<GameController> {
 public:
  GameController(BoardView& board, Small::PuzzleChips chips) : board_(board), chips_(std::move(chips)) {}

  /// The new board stands at once, and an ad may then cover it.
  void StartGame(GridSize fieldSize, GameStartType type, const std::string& screenName);
  /// Logs the end of the present game, if there is one.
  void LogGameEnded(GameEndReason reason) const;
  static void DeleteSave();
  /// For debugging: it logs no end of the game.
  void ForceGameOver();

  const Node& Board() const { return board_->GetNode(); }
  const std::optional<FieldState>& GameField() const { return fieldState_; }

  Signal<> onGameStart, onGameComplete;

 private:
  void OnStart() override;
  void OnUpdate() override;

  void AskForFirstSize(const std::string& screenName) const;
  void StartGameInternal(GridSize fieldSize, GameStartType type, const std::string& screenName);
  void CreatePuzzle();
  void SwapTiles(TileController& tile);
  /// The win test, which also ends play.
  bool GameOver();
  void CompleteGame();

  Ref<BoardView> board_;
  Small::PuzzleChips chips_;
  Ref<INavigation> navigation_;
  /// None until a size has been chosen, which the back key can put off.
  std::optional<FieldState> fieldState_;
  bool isPlaying_ = false;
  Small::SwapPicker<TileController> picker_;
};

}  // namespace zen::HuePuzzle

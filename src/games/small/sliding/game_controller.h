#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/scene/routine.h"
#include "games/small/common/puzzle_chips.h"
#include "games/small/common/records.h"
#include "games/small/common/swap_picker.h"
#include "games/small/sliding/views/board_view.h"
#include "games/small/sliding/views/swap_widgets.h"
#include "platform/analytics/game_events.h"
#include "platform/core/manager_singleton.h"
#include "ui/navigation/navigation_screen.h"

namespace zen::SlidingPuzzle {

/// Runs the game: it asks the rules what happens, tells the views, and keeps the save, the swaps, the records and the
/// analytics up to date. At its start it continues the saved game, or asks for a size.
class GameController : public ManagerSingleton<GameController> {
 public:
  static constexpr Seconds GameTileSpeed = 50ms;

  struct Views {
    Ref<BoardView> board;
    Small::PuzzleChips chips;
    SwapWidgets swaps;
  };

  explicit GameController(Views views) : views_(std::move(views)) {}

  /// None before the first game.
  const std::optional<FieldState>& GameField() const { return fieldState_; }
  const BoardView& Board() const { return *views_.board; }
  bool IsPlaying() const { return isPlaying_; }

  /// Shows the solved board at once, and shuffles it when the ad is over.
  void StartGame(int fieldSize, GameStartType type, const std::string& screenName);
  /// Logs the end of the present game, if there is one.
  void LogGameEnded(GameEndReason reason, const std::string& screenName) const;
  /// Changes the look of the running game, unless a tile is moving.
  void SwitchGameMode(bool useColorSlide);
  /// Changes the look from the next board on.
  static void SwitchNextGame(bool useColorSlide);
  /// Enters or leaves swap mode. A player who has no swaps is offered a video for some.
  void OnClickSwapButton();
  /// For debugging: it logs no end of the game.
  void ForceGameOver();

  /// The first is raised when the shuffle is over.
  Signal<> onGameStart, onGameComplete;
  /// For the player's moves only.
  Signal<> onSlide, onSwap;

 private:
  void OnStart() override;
  void OnUpdate() override;

  void StartGameInternal(int fieldSize, GameStartType type, const std::string& screenName);
  void CreatePuzzle();
  Routine Shuffle();
  void OnTileTapped(TileController& view);
  void SwapTiles(TileController& view);
  void CancelSwap();
  void SetAvailableSwaps(int count);
  void ChangeInputMode(InputMode mode);
  /// Counts a slide or a swap that the field has taken, and saves it. A winning one is recorded at once.
  void CountMove();
  /// The win test, which also ends play.
  bool GameOver();
  /// Stores the figures that beat their records, and returns them beside the records from before.
  Small::GameOverScreenIntent SubmitRecords();
  void ShowGameOver(const Small::GameOverScreenIntent& result);
  void SaveGame() const;

  Views views_;
  Ref<INavigation> navigation_;
  std::optional<FieldState> fieldState_;
  bool isPlaying_ = false;
  int availableSwaps_ = 0;
  InputMode inputMode_ = InputMode::Swipe;
  /// A recorded win whose screen waits for the last tiles to settle.
  std::optional<Small::GameOverScreenIntent> win_;
  Small::SwapPicker<TileController> picker_;
};

}  // namespace zen::SlidingPuzzle

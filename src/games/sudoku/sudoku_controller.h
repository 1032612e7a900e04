#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/routine.h"
#include "games/sudoku/rules/moves.h"
#include "platform/core/manager_singleton.h"
#include "ui/navigation/navigation_screen.h"

namespace zen::Sudoku {

class GameSession;
class SudokuView;

/// Applies the player's actions to the game in play, and saves the board after each. Cells go by their index.
/// It builds the view under its own node, and anew when the screen turns.
class SudokuController : public ManagerSingleton<SudokuController> {
 public:
  /// Hands over the session to play.
  void Inititialize(std::shared_ptr<GameSession> session);

  /// As a tap on the cell.
  void SelectBlock(int index);
  /// As a tap on the pad.
  void SetNumber(int digit);
  void ApplySecondChance();
  void ApplyPause(Animated animated = Animated::Yes);
  void RequestUIUpdate();
  /// Leaves one cell to fill.
  void DebugPreSolvePuzzle();

  std::optional<int> CurrentSelectedBlock() const;
  /// Tests false before the first session.
  Ref<SudokuView> View() const { return view_; }

  /// With whether it was won, once the screen that says so has opened.
  Signal<bool> GameEnded;
  Signal<bool> PencilModeChanged;
  Signal<> UndoUsed;
  Signal<> HintClicked;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void BuildView();
  void OnScreenChanged();

  /// An ended game takes no more moves, though a finger may still be on the board.
  bool IsInPlay() const;
  void Choose(int index);
  void EnterDigit(int index, int digit);
  void Undo();
  void Erase();
  void EraseBlock(int index);
  void TogglePencil();
  void Hint();
  void UseHint();
  static void OfferHintForVideo();
  void Commit();

  void CheckForGameEnd();
  Routine EndGame(bool won);

  std::shared_ptr<GameSession> session_;
  Ref<SudokuView> view_;
  bool pencilOn_ = false;
  std::optional<int> lastSelectedBlock_;
  /// The cell last filled by a tap with a locked digit.
  std::optional<int> lastFiledBlockInNFIM_;
  /// The undo history, newest last.
  std::vector<SudokuState> stateList_;
};

}  // namespace zen::Sudoku

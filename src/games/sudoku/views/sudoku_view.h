#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "games/sudoku/views/number_input_controller.h"
#include "games/sudoku/views/status_line.h"
#include "games/sudoku/views/sudoku_field_animations.h"
#include "games/sudoku/views/tool_marks.h"
#include "games/sudoku/views/view_layout.h"

namespace zen::Sudoku {

/// Shows one session in one layout, runs its clock, and turns touches into events. It holds the board as it is being
/// played, a copy of the session's, and the selection; a change to either shows at the next `UpdateAllBlockUI`.
class SudokuView : public Component {
 public:
  enum class Load { NewGame, Resumed };

  SudokuView(std::shared_ptr<GameSession> session, Layout layout) : session_(std::move(session)), layout_(layout) {}

  Layout GetLayout() const { return layout_; }
  NumberInputController& Pad() const { return *pad_; }
  SudokuFieldAnimations& Animations() const { return *animations_; }
  /// Null, with an error in the log, for an index off the board.
  Block* GetBlock(int index) const;

  void LoadGameField(const DataGame& game, Load load);
  DataGame& Field() { return field_; }
  DataGame GetFieldData() const { return field_; }
  std::optional<int> CurrentSelected() const { return selected_; }
  int CurrentSelectedIndex() const { return selected_.value_or(0); }
  void Select(std::optional<int> index) { selected_ = index; }
  void DeselectAllBlocks();
  void ClearPossibleNumbers();

  /// The editable ones, in board order.
  std::vector<int> GetAllEmptyBlocks() const { return EmptyBlocks(field_); }
  std::optional<int> GetRandomEmptyBlock() const;
  /// The next cell that logic decides, or else a random one.
  std::optional<int> SolveNextBlock() const;

  /// Redraws all but the cells.
  void UpdateView() const;
  /// Fills in the notes first, when the player has asked for that.
  void UpdateAllBlockUI();
  void UpdatePencilUI(bool pencilOn);
  void ProcessNumberStates() const { pad_->ProccessNumberStates(CountDigits(field_)); }

  Signal<int> BlockClicked;
  Signal<> BackButtonClicked, CalendarButtonClicked, NewGameButtonClicked, ThemeButtonClicked, SettingsButtonClicked;
  Signal<> PauseButtonClicked, UndoButtonClicked, EraseButtonClicked, PencilButtonClicked, HintButtonClicked;

 private:
  void Build(Node& root) override;
  void BuildButtons(const ViewPlaces& places);
  void OnCreate() override;
  void GameSettingsUpdated();
  void Refresh();
  void DrawBlocks() const;
  Routine UpdateTime();
  Routine UpdateAdDependentUI();

  std::shared_ptr<GameSession> session_;
  Layout layout_;
  DataGame field_;
  std::optional<int> selected_;

  Ref<BoardGrid> grid_;
  Ref<SudokuFieldAnimations> animations_;
  Ref<NumberInputController> pad_;
  StatusLine status_;
  PencilMark pencilMark_;
  HintMarks hintMarks_;
};

}  // namespace zen::Sudoku

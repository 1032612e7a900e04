/*
 * Puts the playing screen together from the grid, the pad, the status line and the tool marks, and
 * redraws them from the session, the settings and its own board. Touches on cells and buttons go
 * out as signals, while changes of lock, settings, theme and language come in as signals that end
 * in a redraw. Build creates the parts that OnCreate connects, so it has to run first. Two endless
 * routines then keep the clock and the hint marks current.
 */
#include "games/sudoku/views/sudoku_view.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/waits.h"
#include "games/sudoku/rules/sudoku_solver.h"
#include "games/sudoku/services/localization.h"
#include "games/sudoku/sudoku_application.h"
#include "games/sudoku/themes/theme_applier.h"
#include "games/sudoku/themes/theme_manager.h"

namespace zen::Sudoku {
namespace {

// The action keeps a reference, so the signal has to outlive the button; here the signals are
// members of the view.
style::Action Raising(const Signal<>& signal) {
  return [&signal] { signal.Raise(); };
}

/// A tool is heard by what it does, so it has no click.
style::Disc Tool(Node& row, std::string name, std::string icon, std::string term, const Signal<>& clicked) {
  const auto tool = style::ToolButton(row, std::move(name), std::move(icon), style::Term(std::move(term)), {});
  // Both connections have the button as their owner, so disconnecting after the new one was made
  // would drop that as well.
  tool.button.Clicked.Disconnect(tool.button);
  tool.button.Clicked.Connect(tool.button, Raising(clicked));
  return tool;
}

}  // namespace

void SudokuView::Build(Node& root) {
  // A theme or settings signal can cause a redraw before a game is loaded, and DrawBlocks indexes
  // every cell.
  field_.blocks.resize(TotalBlocksCount);
  root.Add<ThemeApplier>();
  const ViewPlaces places = LayOutView(root, layout_);
  BuildButtons(places);
  grid_ = places.board.Add<BoardGrid>();
  grid_->BlockTouched.Connect(*this, [this](int index) { BlockClicked.Raise(index); });
  animations_ = places.board.Add<SudokuFieldAnimations>();
  pad_ = places.pad.Add<NumberInputController>(places.padColumns);
}

void SudokuView::BuildButtons(const ViewPlaces& places) {
  style::IconButton(places.back, "back", "arrow_back", Raising(BackButtonClicked));
  style::IconButton(places.menus, "new game", "add", Raising(NewGameButtonClicked));
  style::IconButton(places.menus, "calendar", "event", Raising(CalendarButtonClicked));
  style::IconButton(places.menus, "theme", "palette", Raising(ThemeButtonClicked));
  style::IconButton(places.menus, "menu", "menu", Raising(SettingsButtonClicked));
  status_ = StatusLine(places.status, Raising(PauseButtonClicked));

  Tool(places.tools, "undo", "undo", "Text/MainScreen_Undo", UndoButtonClicked);
  Tool(places.tools, "erase", "backspace", "Text/MainScreen_Erase", EraseButtonClicked);
  pencilMark_ = PencilMark(Tool(places.tools, "notes", "edit", "Text/MainScreen_Notes", PencilButtonClicked));
  hintMarks_ = HintMarks(Tool(places.tools, "hint", "lightbulb", "Text/MainScreen_Hint", HintButtonClicked), session_);
  // Comes last because it works on the captions of all four tools.
  style::EvenCaptions(places.tools);
}

void SudokuView::OnCreate() {
  pad_->SetNumberFirstInput(SudokuApplication::GameSettings().NumberFirstInput());
  // A locked digit takes the place of a selected cell, so locking clears the selection.
  pad_->NumberLocked.Connect(*this, [this] {
    selected_.reset();
    UpdateAllBlockUI();
  });
  pad_->Unlocked.Connect(*this, &SudokuView::UpdateAllBlockUI);
  session_->SettingsUpdated.Connect(*this, &SudokuView::GameSettingsUpdated);
  SudokuApplication::GameSettings().Changed.Connect(*this, &SudokuView::GameSettingsUpdated);
  SudokuApplication::GameSettings().AutoFillNotesSwitchedOff.Connect(*this, &SudokuView::ClearPossibleNumbers);
  ThemeManager::Instance()->ThemeChanged.Connect(*this, &SudokuView::Refresh);
  Localization::LanguageChanged().Connect(*this, &SudokuView::Refresh);
  UpdateTime();
  UpdateAdDependentUI();
}

Block* SudokuView::GetBlock(int index) const {
  if (index >= 0 && index < TotalBlocksCount) return &grid_->GetBlock(index);
  Log::Error("GetBlock Error: index is out of range.");
  return nullptr;
}

void SudokuView::LoadGameField(const DataGame& game, Load load) {
  field_ = game;
  // Comes after the board is replaced, because it counts that board's digits, and before the cells
  // are drawn, because a digit now complete loses its lock and with it the highlight.
  ProcessNumberStates();
  UpdateView();
  // A resumed game keeps the selection and the lock; a new one drops both below.
  if (load == Load::Resumed) return UpdateAllBlockUI();
  pad_->ResetUI();
  DeselectAllBlocks();
}

void SudokuView::DeselectAllBlocks() {
  selected_.reset();
  DrawBlocks();
}

void SudokuView::ClearPossibleNumbers() {
  for (DataBlock& block : field_.blocks) block.hintNum = {};
  // Draws directly, since UpdateAllBlockUI would fill the notes in again if automatic notes were
  // still on.
  DrawBlocks();
}

std::optional<int> SudokuView::GetRandomEmptyBlock() const {
  const auto empty = GetAllEmptyBlocks();
  if (empty.empty()) return std::nullopt;
  return Slot<Random>().Pick(empty);
}

std::optional<int> SudokuView::SolveNextBlock() const {
  // When the solver finds no cell, the choice falls to a random empty one, and on a full board the
  // result is empty.
  if (const int next = SudokuSolver::Solve(field_.blocks); next != SudokuSolver::kNoCell) return next;
  Log::Info("NO solution, open random");
  return GetRandomEmptyBlock();
}

void SudokuView::UpdateView() const {
  hintMarks_.Refresh();
  status_.UpdateUI(*session_, SudokuApplication::GameSettings());
  status_.UpdateTimeUI(*session_);
  status_.UpdateModeUI(*session_);
}

void SudokuView::UpdateAllBlockUI() {
  // The notes are written into field_ itself, so they are part of what GetFieldData returns.
  if (SudokuApplication::GameSettings().AutoFillNotes()) SudokuSolver::FillPossibleNumbers(field_.blocks);
  DrawBlocks();
}

void SudokuView::UpdatePencilUI(bool pencilOn) {
  pencilMark_.Show(pencilOn);
  // With a digit locked, the selection goes before the mode changes. PencilModeChanged may then
  // hide the locked key and end the lock, and the Unlocked signal redraws the cells.
  if (pad_->IsNumberLocked()) DeselectAllBlocks();
  pad_->PencilModeChanged(pencilOn);
}

void SudokuView::GameSettingsUpdated() {
  // The pad goes first because the redraw asks it for the locked number: turning the mode off with
  // 5 locked must leave no 5 highlighted.
  pad_->SetNumberFirstInput(SudokuApplication::GameSettings().NumberFirstInput());
  Refresh();
}

void SudokuView::Refresh() {
  UpdateView();
  UpdateAllBlockUI();
}

void SudokuView::DrawBlocks() const {
  const Theme& theme = CurrentTheme();
  const GameSettings& settings = SudokuApplication::GameSettings();
  const Highlights highlights{.selected = selected_,
                              .lockedNumber = pad_->LockedNumber(),
                              .duplicates = settings.HighlightDuplicate(),
                              .mistakes = session_->AutocheckForMistakes(),
                              .identicalNumbers = settings.HighlightIdenticalNumbers()};
  // A game that has ended stays visible even while it counts as paused.
  const bool covered = session_->IsGamePaused() && !session_->IsGameEnded();
  for (int index = 0; index < TotalBlocksCount; ++index) {
    if (covered) {
      grid_->GetBlock(index).Cover(theme.boxNormalColor);
    } else {
      grid_->GetBlock(index).UpdateUI(field_.blocks[index], ColorsOf(field_, index, highlights, theme));
    }
  }
}

Routine SudokuView::UpdateTime() {
  for (;; co_await RealDelay(1s)) {
    // The wait sits in the loop's step, so continue still passes through it and a paused game does
    // not spin.
    if (session_->IsGamePaused()) continue;
    session_->SetGameTime(session_->GameTime() + 1);
    status_.UpdateTimeUI(*session_);
  }
}

Routine SudokuView::UpdateAdDependentUI() {
  // Polls, because the hint marks depend on the hint count and on a cached video, and no signal
  // for either is connected here.
  for (;; co_await RealDelay(300ms)) {
    if (!session_->IsGamePaused()) hintMarks_.Refresh();
  }
}

}  // namespace zen::Sudoku

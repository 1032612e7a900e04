/*
 * Turns taps on the view into moves on the board. A move is pushed onto the undo history, then
 * Commit refreshes the view and saves the board into the session; entries and hints also check
 * whether the game is over. Inititialize must supply the session before moves are taken. The view
 * is thrown away and rebuilt when the layout changes, while session, pencil mode and history stay
 * here. The end of a game is a routine that runs over time and raises GameEnded last.
 */
#include "games/sudoku/sudoku_controller.h"

#include "engine/core/waits.h"
#include "games/sudoku/game_end.h"
#include "games/sudoku/game_pause.h"
#include "games/sudoku/game_routes.h"
#include "games/sudoku/screens/pause_screen.h"
#include "games/sudoku/screens/theme_popup.h"
#include "games/sudoku/services/sudoku_ad_manager.h"
#include "games/sudoku/services/sudoku_analytic_events.h"
#include "games/sudoku/services/sudoku_analytics.h"
#include "games/sudoku/services/sudoku_remote_config.h"
#include "games/sudoku/sudoku_application.h"
#include "games/sudoku/sudoku_sounds.h"
#include "games/sudoku/views/sudoku_view.h"
#include "platform/core/logs.h"
#include "ui/geometry/screen_manager.h"
#include "ui/sound/haptic_feedback.h"

namespace zen::Sudoku {
namespace {

using Vantor::UI::ScreenManager;

Ref<INavigation> Navigation() { return SudokuApplication::Navigation(); }

Layout DueLayout() { return ScreenManager::Instance()->IsPortraitOrientation() ? Layout::Portrait : Layout::Landscape; }

void SignalError(HapticFeedbackType haptic) {
  PlaySound(Clips::errorClip);
  HapticFeedback::Instance()->Trigger(haptic);
}

}  // namespace

void SudokuController::OnCreate() {
  RegisterInstance();
  Logs::Info("SudokuController created.");
  ScreenManager::Instance()->ScreenChanged.Connect(*this, &SudokuController::OnScreenChanged);
}

void SudokuController::OnDestroy() { Logs::Info("SudokuController destroyed."); }

void SudokuController::Inititialize(std::shared_ptr<GameSession> session) {
  // An end-of-game routine still waiting would otherwise resume with the new session and report a
  // result for it.
  StopAllRoutines();
  session_ = std::move(session);
  pencilOn_ = false;
  lastSelectedBlock_ = lastFiledBlockInNFIM_ = std::nullopt;
  // The history describes changes to the previous board and cannot be applied to this one.
  stateList_.clear();
  if (session_->IsGamePaused()) session_->SetIsGamePaused(false);

  BuildView();
  view_->LoadGameField(session_->SavedGame(), SudokuView::Load::NewGame);
  view_->Animations().PlayNewGameAnimation();
  // The app died between the last digit and the end. No move is left that would notice the win.
  if (!session_->IsGameEnded() && AreAllBlocksSolved(view_->Field())) EndGame(true);
}

void SudokuController::BuildView() {
  // Hiding the old view first keeps it from showing beside the new one, even if its destruction is
  // deferred.
  if (view_) {
    view_->GetNode().SetActive(false);
    view_->GetNode().Destroy();
  }
  view_ = GetNode().AddChild("view").Add<SudokuView>(session_, DueLayout());

  // The signals belong to the view and its pad, so each rebuild has to connect them again.
  view_->BlockClicked.Connect(*this, &SudokuController::SelectBlock);
  view_->Pad().NumberEntered.Connect(*this, &SudokuController::SetNumber);
  // A newly locked digit forgets the last filled cell, so that Erase does not reach back to an
  // entry made under an earlier lock.
  view_->Pad().NumberLocked.Connect(*this, [this] { lastFiledBlockInNFIM_.reset(); });
  view_->UndoButtonClicked.Connect(*this, &SudokuController::Undo);
  view_->EraseButtonClicked.Connect(*this, &SudokuController::Erase);
  view_->PencilButtonClicked.Connect(*this, &SudokuController::TogglePencil);
  view_->HintButtonClicked.Connect(*this, &SudokuController::Hint);

  view_->BackButtonClicked.Connect(*this, [] { SudokuApplication::GoToLobby(); });
  view_->CalendarButtonClicked.Connect(*this, [this] { OpenCalendar(*session_); });
  view_->NewGameButtonClicked.Connect(*this, OpenNewGame);
  view_->PauseButtonClicked.Connect(*this, [this] { ApplyPause(); });
  view_->SettingsButtonClicked.Connect(*this, OpenMenu);
  view_->ThemeButtonClicked.Connect(*this, [] { Navigation()->Push<ThemePopup>(); });
}

void SudokuController::OnScreenChanged() {
  if (!view_ || view_->GetLayout() == DueLayout()) return;
  // The lock and the selection live in the view and are gone after the rebuild. The last filled
  // cell is kept too, and put back at the very end, because restoring the lock may raise
  // NumberLocked, which clears it.
  const int lockedNumber = view_->Pad().LockedNumber();
  const auto selected = view_->CurrentSelected();
  const auto lastFiled = lastFiledBlockInNFIM_;

  BuildView();
  view_->Select(selected);
  view_->UpdatePencilUI(pencilOn_);
  view_->LoadGameField(session_->SavedGame(), SudokuView::Load::Resumed);
  view_->Pad().SetLockedState(lockedNumber);
  lastFiledBlockInNFIM_ = lastFiled;
}

std::optional<int> SudokuController::CurrentSelectedBlock() const {
  return view_ ? view_->CurrentSelected() : std::nullopt;
}

bool SudokuController::IsInPlay() const { return view_ && !session_->IsGameEnded(); }

void SudokuController::SelectBlock(int index) {
  if (!IsInPlay()) return;
  const bool editable = view_->Field().blocks.at(index).canEdit;
  const int lockedNumber = view_->Pad().LockedNumber();
  // Zero means that no digit is locked, and the tap just selects. With a lock, the tap fills the
  // cell at once.
  if (lockedNumber == 0) {
    Choose(index);
    return view_->UpdateAllBlockUI();
  }
  if (!editable) return PlaySound(Clips::errorClip);
  lastFiledBlockInNFIM_ = index;
  // SetNumber works on the view's selection, so the cell is selected for the length of the call
  // and released after it. Choose is passed over on purpose of the lock: lastSelectedBlock_ keeps
  // its value.
  view_->Select(index);
  SetNumber(lockedNumber);
  view_->DeselectAllBlocks();
}

void SudokuController::Choose(int index) {
  view_->Select(index);
  lastSelectedBlock_ = index;
}

void SudokuController::SetNumber(int digit) {
  const auto index = CurrentSelectedBlock();
  if (!IsInPlay() || !index || !view_->Field().blocks[*index].canEdit) return;
  if (pencilOn_) {
    PlaySound(Clips::editNoteClip);
    stateList_.push_back(Moves::ToggleNote(view_->Field(), *index, digit));
  } else if (digit != view_->Field().blocks[*index].num) {
    EnterDigit(*index, digit);
  }
  Commit();
  CheckForGameEnd();
}

// Leaves saving and the check for the end to the caller, which must call Commit and then
// CheckForGameEnd.
void SudokuController::EnterDigit(int index, int digit) {
  DataGame& board = view_->Field();
  stateList_.push_back(Moves::Enter(board, index, digit));
  // Adds no entry of its own to the history, so one undo step stands for the digit and the notes
  // removed with it.
  if (SudokuApplication::GameSettings().AutoRemoveNotes()) Moves::AutoRemoveNotes(board, stateList_.back());

  const bool right = board.blocks[index].IsSolved();
  const bool checked = session_->AutocheckForMistakes();
  // Only a wrong digit under the mistake limit counts and sounds as an error. Without the limit a
  // wrong digit sounds like a right one.
  if (right || !session_->MistakeLimitMode()) {
    PlaySound(Clips::editValueClip);
    // With autocheck on, a right digit is fixed and can no longer be overwritten or erased.
    if (right && checked) board.blocks[index].canEdit = false;
    // The digit that completes the board skips this, as the end-of-game animation follows.
    if (!AreAllBlocksSolved(board)) view_->Animations().CheckAndAnimateLinesAndRegions(board, index);
  } else {
    // A second chance lowers Mistakes but not MistakesTotal, so the total still covers the whole
    // game.
    session_->SetMistakesTotal(session_->MistakesTotal() + 1);
    session_->SetMistakes(session_->Mistakes() + 1);
    SignalError(HapticFeedbackType::Warning);
  }

  // Without autocheck a wrong digit is animated like a right one, which keeps the error from
  // showing.
  if (right || !checked) {
    view_->GetBlock(index)->AnimateCorrectSetNumber();
  } else {
    view_->GetBlock(index)->AnimateWrongSetNumber();
  }
}

void SudokuController::Undo() {
  if (!IsInPlay()) return;
  if (stateList_.empty()) return SignalError(HapticFeedbackType::ImpactHeavy);
  PlaySound(Clips::undoClip);
  // The last state is used before it is popped. The mistake counters are not touched, so undoing a
  // wrong digit does not take its mistake back.
  const int index = Moves::Undo(view_->Field(), stateList_.back());
  stateList_.pop_back();

  view_->Select(std::nullopt);
  // Updates the digit states before the lock is asked about below. The changed cell is selected
  // only when no digit is locked.
  view_->ProcessNumberStates();
  view_->Pad().SudokuManagerUndoUsed();
  UndoUsed.Raise();
  if (!view_->Pad().IsNumberLocked()) Choose(index);
  SudokuAnalytics::LogEvent(SudokuAnalyticEvents::UndoUsed);
  session_->SetUndosUsed(session_->UndosUsed() + 1);
  Commit();
}

void SudokuController::Erase() {
  if (!IsInPlay()) return;
  auto& blocks = view_->Field().blocks;
  // An editable selection comes first. Without one, number-first input falls back on the last
  // filled cell; in other cases there is nothing to erase and an error sounds.
  if (const auto index = view_->CurrentSelected(); index && blocks[*index].canEdit) return EraseBlock(*index);
  if (!SudokuApplication::GameSettings().NumberFirstInput() || !lastFiledBlockInNFIM_) {
    return SignalError(HapticFeedbackType::ImpactHeavy);
  }
  // The cell is forgotten once used, so a second Erase without a new entry signals an error.
  const int index = *std::exchange(lastFiledBlockInNFIM_, std::nullopt);
  if (!session_->AutocheckForMistakes() || !blocks[index].IsSolved()) EraseBlock(index);
}

void SudokuController::EraseBlock(int index) {
  SudokuAnalytics::LogEvent(SudokuAnalyticEvents::EraseUsed);
  session_->SetEraseUsed(session_->EraseUsed() + 1);
  PlaySound(Clips::eraseClip);
  stateList_.push_back(Moves::Erase(view_->Field(), index));
  Commit();
}

void SudokuController::TogglePencil() {
  pencilOn_ = !pencilOn_;
  PlaySound(Clips::pencilOnOffClip);
  view_->UpdatePencilUI(pencilOn_);
  PencilModeChanged.Raise(pencilOn_);
}

void SudokuController::Hint() {
  if (!IsInPlay()) return;
  HintClicked.Raise();
  PlaySound(Clips::hintClip);
  // Free hints work even at a count of 0. Otherwise an empty count leads to a rewarded video if
  // one is cached, and to the connection message if not.
  if (SudokuApplication::Hints() != 0 || SudokuRemoteConfig::FreeHints()) return UseHint();
  if (SudokuAdManager::Instance()->HasCachedRewardedVideo()) return OfferHintForVideo();
  ShowNoConnection();
}

void SudokuController::UseHint() {
  const auto& blocks = view_->Field().blocks;
  auto index = view_->CurrentSelected();
  // A selection that is fixed or already right would waste the hint, so an empty cell is picked at
  // random instead.
  if (!index || !blocks[*index].canEdit || blocks[*index].IsSolved()) index = view_->GetRandomEmptyBlock();
  // Returns before the count is lowered, so a hint that finds no cell costs nothing.
  if (!index) return;

  const auto previous = lastSelectedBlock_;
  Choose(*index);
  if (!SudokuRemoteConfig::FreeHints()) SudokuApplication::SetHints(SudokuApplication::Hints() - 1);
  session_->SetHintsUsed(session_->HintsUsed() + 1);
  // Going through EnterDigit makes the hint a normal move, with its undo step, note removal and
  // animation.
  EnterDigit(*index, blocks[*index].andNum);
  // The count may have completed the locked digit, and so released it. A lock that holds keeps the board without a
  // selection, also for the end of the game that the hint may bring.
  view_->ProcessNumberStates();
  if (view_->Pad().IsNumberLocked()) {
    view_->DeselectAllBlocks();
    lastSelectedBlock_ = previous;
  }
  Commit();
  CheckForGameEnd();
  SudokuAnalytics::LogUseHint();
}

void SudokuController::OfferHintForVideo() {
  SudokuAnalytics::LogEvent(SudokuAnalyticEvents::AdCallExtraHint);
  GamePause::Begin();
  // An earned video adds one hint but does not spend it; the player has to ask again. The pause
  // ends whether or not the reward was earned.
  SudokuAdManager::Instance()->ShowRewardedVideo([](bool earned) {
    if (earned) SudokuApplication::SetHints(SudokuApplication::Hints() + 1);
    GamePause::End();
  });
}

void SudokuController::Commit() {
  view_->ProcessNumberStates();
  RequestUIUpdate();
  session_->SetSavedGame(view_->GetFieldData());
}

void SudokuController::RequestUIUpdate() {
  if (!view_) return;
  view_->UpdateAllBlockUI();
  view_->UpdateView();
}

void SudokuController::ApplyPause(Animated animated) {
  if (!IsInPlay()) return;
  GamePause::Begin();
  Navigation()->Push<PauseScreen>({}, animated);
  view_->UpdateAllBlockUI();
}

void SudokuController::ApplySecondChance() {
  if (!view_) return;
  // Leaves one mistake to spare: with a limit of 3 the count becomes 2, and the next wrong digit
  // ends the game again.
  session_->SetMistakes(session_->MaxMistakesLimit() - 1);
  session_->SetIsGamePaused(false);
  session_->SetIsGameEnded(false);
  // The end of the game cleared the selection, so the last chosen cell is selected again.
  view_->Select(lastSelectedBlock_);
  Commit();
}

void SudokuController::DebugPreSolvePuzzle() {
  if (!view_) return;
  const auto empty = view_->GetAllEmptyBlocks();
  // Starting at 1 leaves the first empty cell open. With one empty cell or none, nothing is
  // filled.
  for (std::size_t place = 1; place < empty.size(); ++place) {
    DataBlock& block = view_->Field().blocks[empty[place]];
    block.num = block.andNum;
  }
  Commit();
}

void SudokuController::CheckForGameEnd() {
  const bool won = AreAllBlocksSolved(view_->Field());
  // A completed board wins even if the mistakes have reached the limit. With a limit of 3, the
  // third mistake ends the game.
  if (won || (session_->MistakeLimitMode() && session_->Mistakes() >= session_->MaxMistakesLimit())) EndGame(won);
}

Routine SudokuController::EndGame(bool won) {
  // Recorded before the first wait, so the result is kept if the app or the routine stops during
  // the animation.
  RecordGameEnd(*session_, won);
  if (won) PlaySound(Clips::gameWinSmallClip);
  {
    // Input is locked for this block only and is free again before the win or loss screen opens.
    const InputLock lock(*Navigation());
    view_->Animations().PlayEndGameAnimation(view_->CurrentSelected(), won);
    co_await Delay(1600ms);
    view_->DeselectAllBlocks();
  }
  if (won) {
    co_await ReportWin(*session_);
    ShowWin(*session_);
  } else {
    ShowLoss(session_);
  }
  GameEnded.Raise(won);
}

}  // namespace zen::Sudoku

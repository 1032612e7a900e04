/*
 * Plays sudoku through its buttons, cells and digit pad, and checks the session, the selection,
 * the lock on the pad and what is shown. A test starts with Begin(), which opens the game if
 * necessary and records the empty cells in open_; from there Right() and Wrong() supply digits
 * with a known outcome. Remote configuration has to be set before the first Begin(), since that
 * starts the app. Some tests reach into the controller or the view directly, to set up positions
 * that would take long to play or that the pad does not allow.
 */
#include "ads/manager/ad_manager.h"
#include "ads/manager/ads_config.h"
#include "engine/canvas/box.h"
#include "engine/scene/stage.h"
#include "engine/system/device.h"
#include "games/sudoku/sudoku_application.h"
#include "games/sudoku/sudoku_controller.h"
#include "games/sudoku/themes/theme_manager.h"
#include "games/sudoku/views/sudoku_view.h"
#include "platform/core/sdk.h"
#include "support/app/sudoku_journey_test.h"

namespace zen::Sudoku {
namespace {

using enum GameDifficulty;

class SudokuBoardTest : public SudokuJourneyTest {
 protected:
  void Begin(GameDifficulty difficulty) {
    if (Play().Look().scene != "SudokuScene") OpenSudoku();
    SudokuApplication::StartNewSimpleGame(difficulty, ShowAd::No, {});
    Settle();
    // A snapshot of the cells empty at the start, which does not shrink as they are filled. The
    // calls made so far are thrown away, so that Heard() does not find sounds from before the
    // game.
    open_ = EmptyBlocks(Session().SavedGame());
    Play().TakeCalls();
  }

  static GameSettings& Settings() { return SudokuApplication::GameSettings(); }
  static int Right(int index) { return Cell(index).andNum; }
  // The next digit, with 9 wrapping round to 1: 4 gives 5 and 9 gives 1, so the result is in 1 to
  // 9 and differs from the right one.
  static int Wrong(int index) { return Right(index) % 9 + 1; }
  static std::optional<int> Selected() { return SudokuController::Instance()->CurrentSelectedBlock(); }
  // 0 when no digit is locked.
  static int Locked() { return SudokuController::Instance()->View()->Pad().LockedNumber(); }

  void TapCell(int index) { Play().Tap(fmt::format("cell/{}", index)); }
  std::string Shown(int index) { return TextOf(fmt::format("cell/{}", index)); }

  // Holding a digit for half a second locks it, where a short tap would not do. The digit has to
  // be on the pad, as the node found is used unchecked.
  void Lock(int digit) {
    Play().Down(Play().Look().Named(fmt::format("digit/{}", digit))->Center());
    Play().Wait(0.5s);
    Play().Up();
  }

  void Turn(PixelSize size) {
    Play().Resize(size);
    Settle();
  }

  /// Since the last call.
  bool Heard(std::string_view clip) {
    // Takes all calls, not just the matching ones, so a second question about the same stretch of
    // play finds nothing.
    return std::ranges::any_of(Play().TakeCalls(),
                               [&](const auto& call) { return call.value.find(clip) != std::string::npos; });
  }

  std::vector<int> open_;
};

TEST_F(SudokuBoardTest, NotesEntriesAndErasuresAreUndoneOneByOne) {
  Begin(Easy);
  const int cell = open_[0], peer = open_[1], digit = Right(cell);
  // The right digit clears the note only in cells that see its own, so the rest of the test
  // depends on this.
  ASSERT_TRUE(Sees(cell, peer));
  const std::string note = fmt::format("note/{}", digit);
  Play().Tap("undo");
  EXPECT_TRUE(Heard("sudoku/error"));

  Play().Tap("notes");
  Enter(peer, digit);
  Play().Tap("notes");
  EXPECT_TRUE(Shows(note));
  EnterWrong(cell);
  // An easy game does not count the wrong digit, while the same entry in a medium one shows 1/3.
  EXPECT_EQ(Session().Mistakes(), 0);
  Play().Tap("erase");
  EXPECT_EQ(Shown(cell), "");
  EnterRight(cell);
  EXPECT_FALSE(Shows(note));
  Play().Tap("erase");
  EXPECT_EQ(Shown(cell), std::to_string(digit)) << "a right digit is locked";

  // From here the undos bring back, in turn, the note and the free cell, the erased wrong digit,
  // the empty cell, and the board before the note.
  Play().Tap("undo");
  EXPECT_TRUE(Shows(note) && Cell(cell).canEdit);
  Play().Tap("undo");
  EXPECT_EQ(Shown(cell), std::to_string(Wrong(cell)));
  Play().Tap("undo");
  Play().Tap("undo");
  EXPECT_FALSE(Shows(note));
  EXPECT_EQ(Selected(), peer);
  // The undo with no history and the erasure of the locked digit are not counted, which leaves
  // four and one.
  EXPECT_EQ(std::pair(Session().UndosUsed(), Session().EraseUsed()), std::pair(4, 1));
}

TEST_F(SudokuBoardTest, AHintMendsTheSelectedCellAndAVideoBuysAnother) {
  Begin(Medium);
  EnterWrong(open_[0]);
  Play().Tap("hint");
  EXPECT_TRUE(Cell(open_[0]).IsSolved());
  EXPECT_EQ(TextOf("hints left"), "0");
  EXPECT_EQ(TextOf("mistakes"), "Mistakes: 1/3");

  Play().Wait(25s);
  // With no hints left this tap opens the video instead of filling a cell, and the game's clock
  // stands still until it is closed.
  Play().Tap("hint");
  const float time = Session().GameTime();
  Play().Wait(3.2s);
  EXPECT_EQ(Session().GameTime(), time);
  Press("close");
  EXPECT_EQ(TextOf("hints left"), "1");
  Play().Tap("hint");
  // Two hints were spent in all, and both cells had been empty at the start.
  EXPECT_EQ(EmptyBlocks(Session().SavedGame()).size(), open_.size() - 2);
}

TEST_F(SudokuBoardTest, WithNoHintAndNoVideoTheHintButtonSaysSo) {
  SetRemoteConfig(R"({"starting_hint_count": 0, "ads_max_android_rewarded_video_id": ""})");
  Begin(Easy);
  Press("hint");
  EXPECT_EQ(TopScreen(), "SimplePopup");
  EXPECT_FALSE(Shows("no"));
}

TEST_F(SudokuBoardTest, FreeHintsWinTheGameAndCostNothing) {
  SetRemoteConfig(R"({"free_hints": true})");
  Begin(Easy);
  // A hint fills one cell, so as many hints as empty cells finish the board.
  for (std::size_t hint = 0; hint < open_.size(); ++hint) Play().Tap("hint");
  Play().Wait(3s);
  EXPECT_EQ(TopScreen(), "WinScreen");
  EXPECT_EQ(SudokuApplication::Hints(), 1);
}

TEST_F(SudokuBoardTest, ALongAbsenceAsTheGameEndsLeadsHomeAndNowhereElse) {
  Begin(Easy);
  SudokuController::Instance()->DebugPreSolvePuzzle();
  EnterRight(open_[0]);
  // Short enough that the win screen, which other tests await for 3 seconds, is still to come when
  // the pause begins. It must not open over the lobby afterwards, nor may input stay blocked.
  Play().Wait(1.5s);
  Play().Pause(2h);
  Settle();
  EXPECT_EQ(Play().Look().screens, std::vector<std::string>{"SudokuLobbyScreen"});
  EXPECT_TRUE(SudokuApplication::Navigation()->InputEnabled());
}

TEST_F(SudokuBoardTest, AHintOnAFullWrongBoardSpendsNothing) {
  Begin(Easy);
  // Fills the board except for the first open cell. The wrong digit then leaves no empty cell but
  // an unsolved game, where a hint has nothing to fill and must not be charged.
  SudokuController::Instance()->DebugPreSolvePuzzle();
  TapCell(open_[0]);
  // The pad offers only the one digit that is missing.
  SudokuController::Instance()->SetNumber(Wrong(open_[0]));
  SudokuApplication::GoToLobby();
  Settle();
  SudokuApplication::ContinueSimpleGame();
  Play().Wait(2s);
  Play().Tap("hint");
  EXPECT_EQ(SudokuApplication::Hints(), 1);
  EXPECT_EQ(Session().HintsUsed(), 0);
}

TEST_F(SudokuBoardTest, ALockedDigitFillsTappedCellsUntilItIsCompleteAndUndoLocksItAgain) {
  Begin(Easy);
  Settings().SetNumberFirstInput(true);
  Play().RunFrames(1);
  const int digit = Right(open_[0]);
  Lock(digit);
  // The last of these taps completes the digit, which takes it off the pad and releases the lock.
  // Undoing that tap makes the digit incomplete again, so the lock comes back.
  for (const int index : open_) {
    if (Right(index) == digit) TapCell(index);
  }
  EXPECT_FALSE(Shows(fmt::format("digit/{}", digit)));
  EXPECT_TRUE(Heard("sudoku/unlock"));

  Play().Tap("undo");
  EXPECT_EQ(Locked(), digit);
  EXPECT_EQ(Selected(), std::nullopt);
}

TEST_F(SudokuBoardTest, AWinningHintUnderALockedDigitLeavesNoCellSelectedForTheEnd) {
  Begin(Easy);
  Settings().SetNumberFirstInput(true);
  Play().RunFrames(1);
  SudokuController::Instance()->DebugPreSolvePuzzle();
  // In notes mode the pad shows every digit, so one that is already complete can be locked and stays locked.
  Play().Tap("notes");
  // Any digit but the missing one is complete by now. Locking it means that the hint solves the
  // last cell while none is selected.
  const int other = Right(open_[0]) % 9 + 1;
  Lock(other);
  ASSERT_EQ(Locked(), other);

  Play().Tap("hint");
  EXPECT_TRUE(Cell(open_[0]).IsSolved());
  EXPECT_EQ(Selected(), std::nullopt);
  EXPECT_TRUE(Logged("Can't Play End Game Animation because CurrentSelectedBlock == null."));
}

TEST_F(SudokuBoardTest, ANewGameForgetsTheCellThatALockedDigitFilledLast) {
  Begin(Easy);
  Settings().SetNumberFirstInput(true);
  Play().RunFrames(1);
  Lock(Wrong(open_[0]));
  TapCell(open_[0]);

  Begin(Easy);
  // A copy, so that it still holds the untouched game when it is compared after the erase and the
  // undo, neither of which may reach the previous game's cell.
  const DataGame fresh = Session().SavedGame();
  EXPECT_EQ(Locked(), 0);
  Play().Tap("erase");
  EXPECT_EQ(Session().EraseUsed(), 0);
  Play().Tap("undo");
  EXPECT_EQ(Session().SavedGame(), fresh);
}

TEST_F(SudokuBoardTest, ACellThatAutoCheckLockedIsFreeAgainOnceItIsErased) {
  Begin(Easy);
  Settings().SetNumberFirstInput(true);
  Lock(Right(open_[0]));
  TapCell(open_[0]);
  ASSERT_FALSE(Cell(open_[0]).canEdit);
  // The check is switched off after it has locked the cell. Erasing must then clear the digit and
  // the lock together, or the cell would stay empty and closed to input.
  Session().SetAutocheckForMistakes(false);
  Play().Tap("erase");
  EXPECT_EQ(Shown(open_[0]), "");
  EXPECT_TRUE(Cell(open_[0]).canEdit);
}

TEST_F(SudokuBoardTest, TheNextCellIsOneThatLogicDecidesOrElseAnyEmptyOne) {
  Begin(Expert);
  SudokuView& view = *SudokuController::Instance()->View();
  while (!Logged("NO solution, open random")) {
    DataBlock& next = view.Field().blocks.at(view.SolveNextBlock().value());
    // Writes the solution straight into the field and asserts that the cell was empty before. The
    // random pick that ends the loop is checked in the same way.
    ASSERT_EQ(std::exchange(next.num, next.andNum), 0);
  }
  EXPECT_EQ(view.GetBlock(81), nullptr);
}

TEST_F(SudokuBoardTest, ASecondChanceNeedsNoSelectedCell) {
  Begin(Medium);
  Play().Wait(25s);
  Settings().SetNumberFirstInput(true);
  Play().RunFrames(1);
  const int digit = Wrong(open_[0]);
  Lock(digit);
  // Drops the cells where this digit would be right, so that the taps below are all mistakes. The
  // fourth falls after the third has ended the game and does not count.
  std::erase_if(open_, [&](int index) { return Right(index) == digit; });
  for (int mistake = 0; mistake < 4; ++mistake) TapCell(open_[mistake]);
  Play().Wait(3s);
  EXPECT_EQ(Session().MistakesTotal(), 3);

  Play().Tap("second chance");
  Play().Wait(3.2s);
  Press("close");
  EXPECT_EQ(TopScreen(), "SudokuMainScreen");
  // The second chance takes back one of the three mistakes.
  EXPECT_EQ(TextOf("mistakes"), "Mistakes: 2/3");
  EXPECT_EQ(Selected(), std::nullopt);
}

TEST_F(SudokuBoardTest, ATurnKeepsTheSelectionTheLockTheNotesModeAndTheHistory) {
  Begin(Easy);
  Settings().SetNumberFirstInput(true);
  Play().Tap("notes");
  Enter(open_[1], 1);
  Turn({720, 360});
  // The larger y puts 9 below 1, so the pad has more than one row when the window is wide.
  EXPECT_GT(Play().Look().Named("digit/9")->rect[1], Play().Look().Named("digit/1")->rect[1]);
  EXPECT_EQ(Selected(), open_[1]);
  EXPECT_TRUE(Shows("notes on") && Shows("note/1"));

  Play().Tap("notes");
  Lock(Wrong(open_[0]));
  TapCell(open_[0]);
  Turn({360, 720});
  EXPECT_EQ(Locked(), Wrong(open_[0]));
  Play().Tap("erase");
  EXPECT_EQ(Shown(open_[0]), "");
  // One undo each for the erasure, the wrong digit and the note, which was made before both turns.
  for (int step = 0; step < 3; ++step) Play().Tap("undo");
  EXPECT_FALSE(Shows("note/1"));
}

TEST_F(SudokuBoardTest, APauseHidesTheDigitsAndStopsTheClock) {
  Begin(Easy);
  EnterRight(open_[0]);
  Play().Tap("pause");
  const float time = Session().GameTime();
  Play().Wait(3s);
  EXPECT_EQ(Shown(open_[0]), "");
  EXPECT_EQ(Session().GameTime(), time);

  Play().PressKey(Key::Back);
  Play().Wait(2s);
  EXPECT_NE(Shown(open_[0]), "");
  // Only the 2 seconds after the Back key are added, none of the 3 spent paused.
  EXPECT_EQ(Session().GameTime(), time + 2);
}

TEST_F(SudokuBoardTest, FilledInNotesComeAndGoWithTheirSetting) {
  Begin(Easy);
  // The right digit fits its cell by the rules, so filled-in notes are bound to include it.
  const std::string note = fmt::format("note/{}", Right(open_[0]));
  Settings().SetAutoFillNotes(true);
  EXPECT_TRUE(Shows(note));
  Settings().SetAutoFillNotes(false);
  EXPECT_FALSE(Shows(note));
}

TEST_F(SudokuBoardTest, AChosenThemeColoursTheBoardAndIsKept) {
  const auto cellColor = [] { return Slot<Stage>().Scene().Find("cell/0")->Require<Box>().GetColor(); };
  Begin(Easy);
  Press("theme");
  Play().Tap("theme/Newspaper");
  EXPECT_EQ(CurrentTheme().themeName, "Newspaper");
  EXPECT_EQ(cellColor(), CurrentTheme().boxNormalColor);
  EXPECT_EQ(style::PaletteAt(SudokuController::Instance()->GetNode()).paper, CurrentTheme().mainBackgroundColor);

  // A kill skips what a quit would save, so the choice must be on the disk already.
  RestartAsIfKilled();
  Begin(Easy);
  EXPECT_EQ(CurrentTheme().themeName, "Newspaper");
  Press("theme");
  EXPECT_TRUE(Shows("theme/Holiday")) << "the list opens at its end";

  // An unknown name falls back to Wood on the board, but the setting keeps the name as given.
  ThemeManager::Instance()->ChangeTheme("Velvet");
  EXPECT_EQ(CurrentTheme().themeName, "Wood");
  EXPECT_EQ(Settings().ThemeName(), "Velvet");
}

TEST_F(SudokuBoardTest, TheBannerShowsOnlyWithTheGameAndChangesEdgeAtATurn) {
  SetRemoteConfig(R"({"ads_max_android_banner_id": "banner"})");
  const auto banner = [] { return Slot<Device>().display.banner; };
  Begin(Easy);
  Play().Wait(25s);
  EXPECT_GT(banner().top, 0);
  Turn({720, 360});
  EXPECT_GT(banner().bottom, 0);
  Press("pause");
  EXPECT_EQ(banner(), Insets{});
  Press("resume");
  EXPECT_GT(banner().bottom, 0);
  PressBack();
  PressBack();
  // The position is shared configuration, so the bottom edge used in the wide window has to be
  // undone on leaving.
  EXPECT_EQ(SDK::Ads().Config().BannerPosition, BannerPosition::Top) << "as the other games expect it";
}

}  // namespace
}  // namespace zen::Sudoku

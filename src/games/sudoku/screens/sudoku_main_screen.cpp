#include "games/sudoku/screens/sudoku_main_screen.h"

#include "games/sudoku/sudoku_application.h"
#include "games/sudoku/sudoku_controller.h"
#include "games/sudoku/themes/theme_applier.h"
#include "ui/style/page.h"

namespace zen::Sudoku {

void SudokuMainScreen::Build(Node& root) {
  Node& area = style::Sheet(root, style::BannerRoom::Kept);
  root.Add<CameraBackgroundThemeApplier>();
  sudokuController_ = area.Add<SudokuController>();
}

void SudokuMainScreen::Initialize(std::shared_ptr<GameSession> session) {
  sudokuController_->Inititialize(std::move(session));
}

void SudokuMainScreen::OnAndroidBackPressed() { SudokuApplication::GoToLobby(); }

// A game that is just ending must not open its last screen over whatever takes this one's place.
void SudokuMainScreen::OnClose() { sudokuController_->StopAllRoutines(); }

}  // namespace zen::Sudoku

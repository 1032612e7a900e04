/*
 * Lists shortcuts for testing, each row calling one method. Those that change hints or cells
 * return straight to the main sudoku screen, the language one closes just this screen, and
 * clearing the data reloads the scene. OnClose asks the controller for a refresh, so that the
 * changes show in the game.
 */
#include "games/sudoku/screens/debug_cheat_screen.h"

#include "engine/scene/stage.h"
#include "games/sudoku/screens/sudoku_main_screen.h"
#include "games/sudoku/services/localization.h"
#include "games/sudoku/sudoku_application.h"
#include "games/sudoku/sudoku_controller.h"
#include "shell/debug/debug_actions.h"
#include "ui/style/style.h"

namespace zen::Sudoku {

void DebugCheatScreen::Build(Node& root) {
  using style::LinkRow;

  Node& page = style::Page(root, "Cheats", [this] { Close(); });
  Node& game = style::ListCard(page);
  LinkRow(game, "add hints", "lightbulb", "Add 100 hints", [this] { Add100Hints(); });
  LinkRow(game, "one hint", "looks_one", "Leave one hint", [this] { LeaveOneHint(); });
  LinkRow(game, "solve", "auto_fix_high", "Solve all but one cell", [this] { LeaveOnlyOneBlock(); });

  Node& app = style::ListCard(page);
  LinkRow(app, "all languages", "language", "Enable all languages", [this] { EnableAllSuportedLanguages(); });
  LinkRow(app, "clear data", "delete_forever", "Clear all stored data", [this] { ClearPrefs(); });
}

void DebugCheatScreen::Add100Hints() {
  SudokuApplication::SetHints(SudokuApplication::Hints() + 100);
  ReturnToGame();
}

void DebugCheatScreen::LeaveOneHint() {
  SudokuApplication::SetHints(1);
  ReturnToGame();
}

void DebugCheatScreen::LeaveOnlyOneBlock() {
  SudokuController::Instance()->DebugPreSolvePuzzle();
  ReturnToGame();
}

// Deletes first and reloads after, so that the scene doesn't start up from the old data.
void DebugCheatScreen::ClearPrefs() {
  DebugActions::DeleteStoredData();
  auto& stage = Slot<Stage>();
  stage.LoadScene(stage.SceneName());
}

void DebugCheatScreen::EnableAllSuportedLanguages() {
  Localization::EnableAllSuportedLanguages();
  Close();
}

void DebugCheatScreen::OnClose() {
  // There may be no controller, and then there is no game display to refresh.
  if (const auto controller = SudokuController::Instance()) controller->RequestUIUpdate();
}

// Goes back past any screens between this one and the main screen, where Close would leave just
// this one.
void DebugCheatScreen::ReturnToGame() { Navigation->PopTo<SudokuMainScreen>(); }

}  // namespace zen::Sudoku

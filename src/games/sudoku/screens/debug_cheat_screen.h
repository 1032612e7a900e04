#pragma once

#include "ui/navigation/ui_screen.h"

namespace zen::Sudoku {

class DebugCheatScreen : public UIScreen<> {
 public:
  void Add100Hints();
  void LeaveOneHint();
  void LeaveOnlyOneBlock();
  /// Deletes all preferences and the saves of every game, and starts sudoku afresh.
  void ClearPrefs();
  void EnableAllSuportedLanguages();
  void OnClose() override;

 private:
  void Build(Node& root) override;
  void ReturnToGame();
};

}  // namespace zen::Sudoku

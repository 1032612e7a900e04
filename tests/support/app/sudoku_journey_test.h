#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/enum_names.h"
#include "engine/system/preferences.h"
#include "games/sudoku/rules/moves.h"
#include "games/sudoku/sudoku_application.h"
#include "platform/core/sdk_stats.h"
#include "support/app/journey_test.h"

namespace zen::Sudoku {

/// Plays sudoku by taps, from the real lobby.
class SudokuJourneyTest : public JourneyTest {
 protected:
  using Names = std::vector<std::string>;

  /// Makes the first start count as a later one, which opens on sudoku's home screen.
  void Prepare() override {
    auto& preferences = Slot<Preferences>();
    if (returningPlayer_ && !preferences.HasKey(SDKStats::AppStartCountPrefsKey)) {
      preferences.SetInt(SDKStats::AppStartCountPrefsKey, 1);
    }
  }

  void OpenSudoku() {
    Play().PaintEvery(60);
    AwaitLobby();
    Settle();
    Press("tile/sudoku");
  }

  /// From the app's start.
  void StartGame(GameDifficulty difficulty) {
    OpenSudoku();
    Press("new game");
    Press("difficulty/" + EnumName(difficulty));
  }

  static GameSession& Session() { return *SudokuApplication::ActiveGameSession(); }
  static DataBlock Cell(int index) { return Session().SavedGame().blocks.at(index); }
  static int FirstEmptyCell() { return EmptyBlocks(Session().SavedGame()).at(0); }

  void Enter(int cell, int digit) {
    Play().Tap(fmt::format("cell/{}", cell));
    Play().Tap(fmt::format("digit/{}", digit));
  }

  void EnterRight(int cell) { Enter(cell, Cell(cell).andNum); }
  void EnterWrong(int cell) { Enter(cell, Cell(cell).andNum % FieldWidth + 1); }

  /// Both stop at the last digit; `AwaitEnd` waits for the screen that follows.
  void FillBoard() {
    for (const int cell : EmptyBlocks(Session().SavedGame())) EnterRight(cell);
  }
  void MakeThreeMistakes() {
    for (int mistake = 0; mistake < 3; ++mistake) EnterWrong(FirstEmptyCell());
  }
  void AwaitEnd() { Play().Wait(3s); }

  /// Since the last call, those whose names begin so. A game's start or end reads as "Game_End win Main".
  Names TakeEvents(std::string_view prefix) {
    Names names;
    for (const LoggedEvent& event : Play().TakeEvents()) {
      if (!event.name.starts_with(prefix)) continue;
      const bool isRound = event.name == "Game_Start" || event.name == "Game_End";
      names.push_back(isRound
                          ? fmt::format("{} {} {}", event.name, *event.argumentValue, event.screenName.value_or("-"))
                          : event.name);
    }
    return names;
  }

  Names Screens() { return Play().Look().screens; }

  bool returningPlayer_ = true;
};

}  // namespace zen::Sudoku

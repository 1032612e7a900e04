/*
 * Holds the player's settings as plain values and lists them by key for reading and writing.
 */
#pragma once

#include <string>

namespace zen::Sudoku {

// `GetGameSettings` fills this with designated initializers, which C++ requires in declaration
// order, so reordering members can break that code. Members it does not name keep the defaults
// given here.
struct GameSettingsData {
  bool TimerEnabled = false;
  bool DisableScreenDimming = false;
  bool MistakeLimitMode = false;
  bool AutocheckForMistakes = false;
  bool HighlightDuplicate = false;
  bool HighlightIdenticalNumbers = false;
  bool AutoRemoveNotes = false;
  bool NumberFirstInput = false;
  std::string ThemeName;
  bool AutoFillNotes = false;

  void Fields(auto& field) {
    field("TimerEnabled", TimerEnabled);
    field("DisableScreenDimming", DisableScreenDimming);
    field("MistakeLimitMode", MistakeLimitMode);
    field("AutocheckForMistakes", AutocheckForMistakes);
    field("HighlightDuplicate", HighlightDuplicate);
    field("HighlightIdenticalNumbers", HighlightIdenticalNumbers);
    field("AutoRemoveNotes", AutoRemoveNotes);
    field("NumberFirstInput", NumberFirstInput);
    field("ThemeName", ThemeName);
    field("AutoFillNotes", AutoFillNotes);
  }
};

}  // namespace zen::Sudoku

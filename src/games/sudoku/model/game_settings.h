/*
 * Declares the options that a Sudoku game reads, with the signals that tell listeners about a
 * change. Getters answer from memory, and setters change that memory before they store it and
 * notify.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "games/sudoku/rules/game_settings_data.h"
#include "platform/analytics/payload.h"

namespace zen {
class ZentileSimpleStorage;
}

namespace zen::Sudoku {

/// The player's options. Every setter stores them, and all but the theme's raise `Changed`.
class GameSettings {
 public:
  // Stored options are found by this text; with another one the constructor would fall back to the
  // legacy settings.
  static constexpr char kStorageKey[] = "GameSettingsKey";

  // May store at once, when the loaded data names no theme.
  explicit GameSettings(ZentileSimpleStorage& storage);

  bool TimerEnabled() const { return data_.TimerEnabled; }
  void SetTimerEnabled(bool enabled);
  bool DisableScreenDimming() const { return data_.DisableScreenDimming; }
  void SetDisableScreenDimming(bool disabled);
  // Copied into each new session, where an easy plain game ignores it and a daily one limits
  // mistakes regardless.
  bool MistakeLimitMode() const { return data_.MistakeLimitMode; }
  void SetMistakeLimitMode(bool enabled);
  bool AutocheckForMistakes() const { return data_.AutocheckForMistakes; }
  void SetAutocheckForMistakes(bool enabled);
  bool HighlightDuplicate() const { return data_.HighlightDuplicate; }
  void SetHighlightDuplicate(bool enabled);
  bool HighlightIdenticalNumbers() const { return data_.HighlightIdenticalNumbers; }
  void SetHighlightIdenticalNumbers(bool enabled);
  bool AutoRemoveNotes() const { return data_.AutoRemoveNotes; }
  void SetAutoRemoveNotes(bool enabled);
  bool NumberFirstInput() const { return data_.NumberFirstInput; }
  void SetNumberFirstInput(bool enabled);
  bool AutoFillNotes() const { return data_.AutoFillNotes; }
  void SetAutoFillNotes(bool enabled);
  /// The sound manager's switch.
  bool SoundEnabled() const;
  void SetSoundEnabled(bool enabled);
  const std::string& ThemeName() const { return data_.ThemeName; }
  void SetThemeName(std::string name);

  TextPayload GetAnalyticsPayload() const;

  // The switches raise it even when the value set is the one already held.
  Signal<> Changed;
  /// Before `Changed`: the board on show then clears all its notes.
  Signal<> AutoFillNotesSwitchedOff;

 private:
  // An empty mask means that no event is logged.
  void Set(bool& option, bool value, std::string_view eventMask = {});
  void Save() const;

  // Held by reference, so the storage has to outlive the settings.
  ZentileSimpleStorage& storage_;
  GameSettingsData data_;
};

}  // namespace zen::Sudoku

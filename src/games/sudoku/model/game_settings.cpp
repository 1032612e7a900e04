/*
 * Keeps the player's options in one block of data and hands the whole block to storage at each
 * change. Most switches go through Set, which assigns, stores, logs and then notifies, in that
 * order. Notes filling, sound and the theme take their own path because each differs in one of
 * those steps.
 */
#include "games/sudoku/model/game_settings.h"

#include "engine/core/format.h"
#include "games/sudoku/model/legacy_data_storage.h"
#include "games/sudoku/services/sudoku_analytics.h"
#include "shell/storage/zentile_simple_storage.h"
#include "ui/sound/sound_manager.h"

namespace zen::Sudoku {

namespace Events = SudokuAnalyticEvents;
using Vantor::Sound::SoundManager;

GameSettings::GameSettings(ZentileSimpleStorage& storage) : storage_(storage) {
  // The optional tells settings that were never stored from stored ones that happen to equal the
  // defaults.
  const auto stored = storage_.Load<std::optional<GameSettingsData>>(kStorageKey);
  data_ = stored ? *stored : LegacyDataStorage::GetGameSettings();
  // The older settings hold no theme, so this stores them too.
  if (data_.ThemeName.empty()) SetThemeName(LegacyDataStorage::GetThemeName());
}

void GameSettings::SetTimerEnabled(bool enabled) { Set(data_.TimerEnabled, enabled, Events::SettingsTimer); }

// No event mask is passed, so this switch is not logged.
void GameSettings::SetDisableScreenDimming(bool disabled) { Set(data_.DisableScreenDimming, disabled); }

void GameSettings::SetMistakeLimitMode(bool enabled) {
  Set(data_.MistakeLimitMode, enabled, Events::SettingsMistakeLimit);
}

void GameSettings::SetAutocheckForMistakes(bool enabled) {
  Set(data_.AutocheckForMistakes, enabled, Events::SettingsAutoCheckMistakes);
}

void GameSettings::SetHighlightDuplicate(bool enabled) {
  Set(data_.HighlightDuplicate, enabled, Events::SettingsHighlightDuplicates);
}

void GameSettings::SetHighlightIdenticalNumbers(bool enabled) {
  Set(data_.HighlightIdenticalNumbers, enabled, Events::SettingsHighlightIdenticalDigits);
}

void GameSettings::SetAutoRemoveNotes(bool enabled) {
  Set(data_.AutoRemoveNotes, enabled, Events::SettingsAutoRemoveNotes);
}

void GameSettings::SetNumberFirstInput(bool enabled) {
  Set(data_.NumberFirstInput, enabled, Events::SettingsNumberFirstInputMode);
}

void GameSettings::SetAutoFillNotes(bool enabled) {
  data_.AutoFillNotes = enabled;
  Save();
  // The new value is already set and handed to storage, so a listener that reads the settings sees
  // the notes switched off. It is raised even if they were off before.
  if (!enabled) AutoFillNotesSwitchedOff.Raise();
  Changed.Raise();
}

bool GameSettings::SoundEnabled() const { return SoundManager::Instance()->SoundEnabled(); }

void GameSettings::SetSoundEnabled(bool enabled) {
  // The sound manager holds the value and has to be set first, since listeners of Changed read it
  // back through SoundEnabled.
  SoundManager::Instance()->SetSoundEnabled(enabled);
  Save();
  Changed.Raise();
}

void GameSettings::SetThemeName(std::string name) {
  // Unlike the switches, a theme that stays the same is not stored again.
  if (name == data_.ThemeName) return;
  data_.ThemeName = std::move(name);
  Save();
}

TextPayload GameSettings::GetAnalyticsPayload() const {
  return {{"HighlightDuplicates", ToText(HighlightDuplicate())},
          {"HighlightIdentical", ToText(HighlightIdenticalNumbers())},
          {"AutoRemoveNotes", ToText(AutoRemoveNotes())},
          {"TimerEnabled", ToText(TimerEnabled())},
          {"Theme", ThemeName()}};
}

// The option has to be a member of data_, because Save writes only that block.
void GameSettings::Set(bool& option, bool value, std::string_view eventMask) {
  option = value;
  Save();
  // The value's text is filled into the mask, so on and off are logged as separate event names.
  if (!eventMask.empty()) SudokuAnalytics::LogEvent(FormatMask(eventMask, Events::SettingsBoolToString(value)));
  Changed.Raise();
}

void GameSettings::Save() const { storage_.SaveLaterUntilStored(kStorageKey, data_); }

}  // namespace zen::Sudoku

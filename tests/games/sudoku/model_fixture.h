/*
 * Gives tests the game's settings and sessions over the shared storage, building each at its first
 * use so that a test can set remote values or older preferences beforehand.
 */
#pragma once

#include <optional>
#include <string_view>

#include "engine/system/preferences.h"
#include "games/sudoku/model/game_session_manager.h"
#include "games/sudoku/model/game_settings.h"
#include "shell/storage/zentile_simple_storage.h"
#include "support/platform/platform_test.h"

namespace zen::Sudoku {

/// Sudoku's records without its scene.
class ModelTest : public PlatformTest {
 protected:
  static ZentileSimpleStorage& Storage() { return ZentileSimpleStorage::Instance(); }
  static Json Stored(std::string_view key) { return Storage().Load<Json>(key); }
  static Preferences& Prefs() { return Slot<Preferences>(); }

  /// Both read their files at their first use.
  GameSettings& Settings() { return settings_ ? *settings_ : settings_.emplace(Storage()); }
  // Asking for the sessions first also builds the settings, which they are constructed from.
  GameSessionManager& Sessions() { return sessions_ ? *sessions_ : sessions_.emplace(Storage(), Settings()); }

 private:
  // Declared before sessions_, so it is destroyed after it and outlives the manager built on it.
  std::optional<GameSettings> settings_;
  std::optional<GameSessionManager> sessions_;
};

}  // namespace zen::Sudoku

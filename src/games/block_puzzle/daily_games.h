#pragma once

#include "engine/core/date_time.h"

namespace zen::BlockPuzzle {

/// What the game's screens ask of the daily challenges and the rescue game. The daily-challenge manager answers it
/// from the application's node; without one, the day offers no challenge.
class IDailyGames {
 public:
  virtual ~IDailyGames() = default;

  /// The local day's challenge exists and was won.
  virtual bool IsCompleted(DateTime day) const = 0;
  /// The challenge of the day has no progress yet, or is not won.
  virtual bool GameAvailableToday() const = 0;
  /// Some month since the oldest known one has a gem.
  virtual bool IsDailyGemsAvailable() const = 0;
  /// The end screen offers the daily challenge.
  virtual bool ShowDCButtonOnEndGame() const = 0;
  /// The stored game of the day is under way.
  virtual bool IsActiveGame(DateTime day) const = 0;
  /// Starts, continues or replays the challenge of that local day.
  virtual void OpenPlayGame(DateTime day) = 0;
  /// Hears of every finished classic game.
  virtual void OnClassicGameFinished() = 0;
  /// The month calendar of challenges, and the gems collected.
  virtual void OpenCalendar() = 0;
  virtual void OpenCollections() = 0;
  virtual bool IsMinigameAvailable() const { return false; }
};

}  // namespace zen::BlockPuzzle

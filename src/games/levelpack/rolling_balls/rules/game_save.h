#pragma once

#include <optional>
#include <vector>

#include "engine/core/json.h"
#include "games/levelpack/rolling_balls/rules/level_data.h"

namespace zen::rolling_balls {

/// The numbers that shape the game's progress, as the game manager is given them.
struct BallRules {
  int startingBalls = 15;
  int numLevelsTillBallIncrease = 10;
  int numBallsToIncrease = 15;
  int maxNumBalls = 150;
};

/// The game's progress, saved under "game" in the kit's document.
struct GameSave {
  int activeLevelIndex = 0;
  int activeLevelObjIndex = 0;
  int numBallsTotal = 0;
  int numBallsOut = 0;
  int score = 0;
  int numLevelsLeftTillBallIncrease = 0;
  float gameLength = 0;

  /// A game that has not begun.
  static GameSave New(const BallRules& rules);
  /// What `Save` wrote; a missing key reads 0. None, with a line in the log, for a record that is no object or has a
  /// member of another kind.
  static std::optional<GameSave> Load(const Json& saved);
  /// {"activeLevelIndex", "activeLevelObjIndex", "numSpheresTotal", "numSpheresOut", "score",
  /// "numLevelsLeftTillBallIncrease", "gameLength"}.
  Json Save() const;

  /// Makes it fit the levels and rules, logging what it changes: a level or object that does not exist starts the
  /// first object of the first level, new; a ball total outside 1 to the most, or a count out outside it, takes the
  /// starting value; a negative score or time, or an increase count out of its range, starts again. False when the
  /// level itself did not fit, so that it starts new.
  bool FitTo(const std::vector<LevelInfo>& levels, const BallRules& rules);
};

}  // namespace zen::rolling_balls

/*
 * Turns the game's progress into JSON and back, and repairs a loaded record against the levels and
 * rules. One table of key and field pairs drives both reading and writing of the whole numbers, so
 * the two directions stay in step; the play time, a float, is handled beside it. Load checks the
 * kind of each member but not its range, so FitTo has to run before the indices are used to look
 * up a level.
 */
#include "games/levelpack/rolling_balls/rules/game_save.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/core/log.h"

namespace zen::rolling_balls {
namespace {

/// The whole-number keys, and their fields.
constexpr std::pair<const char*, int GameSave::*> kIntKeys[] = {
    {"activeLevelIndex", &GameSave::activeLevelIndex},
    {"activeLevelObjIndex", &GameSave::activeLevelObjIndex},
    {"numSpheresTotal", &GameSave::numBallsTotal},
    {"numSpheresOut", &GameSave::numBallsOut},
    {"score", &GameSave::score},
    {"numLevelsLeftTillBallIncrease", &GameSave::numLevelsLeftTillBallIncrease}};

}  // namespace

GameSave GameSave::New(const BallRules& rules) {
  return {.numBallsTotal = rules.startingBalls, .numLevelsLeftTillBallIncrease = rules.numLevelsTillBallIncrease};
}

std::optional<GameSave> GameSave::Load(const Json& saved) {
  if (!saved.is_object()) {
    Log::Error("[GameManager] The saved game is no object; a new game starts");
    return std::nullopt;
  }
  GameSave save;
  for (const auto& [key, field] : kIntKeys) {
    const auto member = saved.find(key);
    // A missing key keeps the field's 0. For the ball total that lies below the least allowed, so
    // FitTo replaces it with the starting count.
    if (member == saved.end()) continue;
    // get<int>() narrows without a word: 4294967296 would read as 0. Comparing it with the 64-bit
    // value refuses such numbers.
    if (!member->is_number_integer() || member->get<std::int64_t>() != member->get<int>()) {
      Log::Error("[GameManager] The saved \"{}\" is no whole number; a new game starts", key);
      return std::nullopt;
    }
    save.*field = member->get<int>();
  }
  if (const auto length = saved.find("gameLength"); length != saved.end()) {
    if (!length->is_number()) {
      Log::Error("[GameManager] The saved \"gameLength\" is no number; a new game starts");
      return std::nullopt;
    }
    save.gameLength = length->get<float>();
  }
  return save;
}

Json GameSave::Save() const {
  Json json = Json::object();
  for (const auto& [key, field] : kIntKeys) json[key] = this->*field;
  json["gameLength"] = gameLength;
  return json;
}

bool GameSave::FitTo(const std::vector<LevelInfo>& levels, const BallRules& rules) {
  bool levelFits = true;
  const int levelCount = static_cast<int>(levels.size());
  // The level index is tested first, because the last test uses it to index the list.
  if (activeLevelIndex < 0 || activeLevelIndex >= levelCount || activeLevelObjIndex < 0 ||
      activeLevelObjIndex >= levels[activeLevelIndex].ObjectCount()) {
    // Logged counting from 1; widened first, since adding 1 to the largest int would overflow.
    Log::Error("[GameManager] The saved level {}, object {}, does not exist; the first level starts new",
               std::int64_t{activeLevelIndex} + 1, std::int64_t{activeLevelObjIndex} + 1);
    activeLevelIndex = activeLevelObjIndex = numBallsOut = 0;
    gameLength = 0;
    levelFits = false;
  }
  // Repaired before the count of balls out, which is measured against this total. With a most of
  // 150, a saved 200 with 180 out becomes the starting total with 0 out.
  if (numBallsTotal < 1 || numBallsTotal > rules.maxNumBalls) {
    Log::Error("[GameManager] The saved ball total {} is outside 1 to {}; it starts at {}", numBallsTotal,
               rules.maxNumBalls, rules.startingBalls);
    numBallsTotal = rules.startingBalls;
    numBallsOut = 0;
  }
  if (numBallsOut < 0 || numBallsOut > numBallsTotal) {
    Log::Error("[GameManager] The saved count of balls out {} is outside 0 to {}; the object starts full", numBallsOut,
               numBallsTotal);
    numBallsOut = 0;
  }
  if (numLevelsLeftTillBallIncrease < 0 || numLevelsLeftTillBallIncrease > rules.numLevelsTillBallIncrease) {
    Log::Error("[GameManager] The saved count of levels till more balls {} is outside 0 to {}",
               numLevelsLeftTillBallIncrease, rules.numLevelsTillBallIncrease);
    numLevelsLeftTillBallIncrease = rules.numLevelsTillBallIncrease;
  }
  if (score < 0) {
    Log::Error("[GameManager] The saved score {} is negative; it starts at 0", score);
    score = 0;
  }
  // NaN compares false with 0, so the sign test alone would let it through.
  if (!std::isfinite(gameLength) || gameLength < 0) {
    Log::Error("[GameManager] The saved play time is no time; it starts at 0");
    gameLength = 0;
  }
  return levelFits;
}

}  // namespace zen::rolling_balls

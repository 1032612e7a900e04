/*
 * Checks how a saved game is written, read back and fitted to the levels that exist. Load drops a
 * whole record when a value is of the wrong kind, while FitTo replaces single values that are out
 * of range and returns whether the saved level and object could be kept. Records are compared
 * through their Save() output, which covers the written fields at once.
 */
#include "games/levelpack/rolling_balls/rules/game_save.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "support/engine/engine_test.h"

namespace zen::rolling_balls {
namespace {

using RollingGameSaveTest = EngineTest;

/// Two levels, of one object and of three.
std::vector<LevelInfo> Levels() {
  const auto circle = [] { return std::string(R"({"levelType": 0})"); };
  return MakeLevelInfos({{circle}, {circle, circle, circle}});
}

TEST_F(RollingGameSaveTest, ARecordReadsBackAsItWasWritten) {
  const GameSave save{.activeLevelIndex = 1,
                      .activeLevelObjIndex = 2,
                      .numBallsTotal = 30,
                      .numBallsOut = 7,
                      .score = 412,
                      .numLevelsLeftTillBallIncrease = 4,
                      .gameLength = 12.5f};
  const Json json = save.Save();
  // The keys say Spheres where the fields say Balls. Changing a key would make stored games read 0
  // for that count, as a missing key does.
  EXPECT_EQ(json["numSpheresTotal"], 30);
  EXPECT_EQ(json["numSpheresOut"], 7);
  EXPECT_EQ(json["gameLength"], 12.5);
  const auto loaded = GameSave::Load(json);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Save(), json);

  GameSave fitted = *loaded;
  EXPECT_TRUE(fitted.FitTo(Levels(), {}));
  EXPECT_EQ(fitted.Save(), json) << "a record that fits is left alone";

  const auto partial = GameSave::Load(Json{{"score", 5}});
  ASSERT_TRUE(partial);
  EXPECT_EQ(partial->score, 5);
  EXPECT_EQ(partial->numBallsTotal, 0) << "a missing key reads 0";

  const GameSave fresh = GameSave::New({});
  // The same 15 and 10 return as replacement values in the fitting cases below.
  EXPECT_EQ(fresh.numBallsTotal, 15);
  EXPECT_EQ(fresh.numLevelsLeftTillBallIncrease, 10);
  EXPECT_EQ(fresh.score, 0);
}

TEST_F(RollingGameSaveTest, ARecordOfTheWrongKindIsDropped) {
  // In turn: no object at all, text for a number, a fraction, a whole number too large for an int,
  // and text for the time.
  for (const Json& saved : {Json::array(), Json{{"activeLevelIndex", "2"}}, Json{{"score", 2.5}},
                            Json{{"numSpheresOut", 1e12}}, Json{{"gameLength", "long"}}}) {
    EXPECT_FALSE(GameSave::Load(saved)) << saved.dump();
  }
  EXPECT_TRUE(Logged("[GameManager] The saved \"score\" is no whole number; a new game starts"));
}

TEST_F(RollingGameSaveTest, WhatDoesNotFitTheLevelsTakesStartingValues) {
  // This record fits as it stands, so each case below differs from it by a single damaged value.
  const GameSave good{.activeLevelIndex = 1,
                      .activeLevelObjIndex = 1,
                      .numBallsTotal = 30,
                      .numBallsOut = 7,
                      .score = 40,
                      .numLevelsLeftTillBallIncrease = 4,
                      .gameLength = 3};
  struct Case {
    const char* what;
    void (*damage)(GameSave&);
    bool levelFits;
    GameSave expected;
  };
  // Expected records follow the member order: {0, 0, 30, 0, 40, 4, 0} is level 0, object 0, 30
  // balls, none out, score 40, 4 levels to go, time 0. A bad level or object thus also resets the
  // balls out and the time, but keeps total, score and wait. A bad total clears the balls out too,
  // although 7 would fit into 15.
  const Case cases[] = {
      {"a level past the last", [](GameSave& s) { s.activeLevelIndex = 9999; }, false, {0, 0, 30, 0, 40, 4, 0}},
      {"a negative level", [](GameSave& s) { s.activeLevelIndex = -1; }, false, {0, 0, 30, 0, 40, 4, 0}},
      {"a level as far as an int goes",
       [](GameSave& s) { s.activeLevelIndex = std::numeric_limits<int>::max(); },
       false,
       {0, 0, 30, 0, 40, 4, 0}},
      {"an object as far as an int goes",
       [](GameSave& s) { s.activeLevelObjIndex = std::numeric_limits<int>::max(); },
       false,
       {0, 0, 30, 0, 40, 4, 0}},
      {"an object past the level's", [](GameSave& s) { s.activeLevelObjIndex = 3; }, false, {0, 0, 30, 0, 40, 4, 0}},
      {"no balls", [](GameSave& s) { s.numBallsTotal = 0; }, true, {1, 1, 15, 0, 40, 4, 3}},
      {"more balls than the most", [](GameSave& s) { s.numBallsTotal = 151; }, true, {1, 1, 15, 0, 40, 4, 3}},
      {"more out than there are", [](GameSave& s) { s.numBallsOut = 31; }, true, {1, 1, 30, 0, 40, 4, 3}},
      {"a negative count out", [](GameSave& s) { s.numBallsOut = -2; }, true, {1, 1, 30, 0, 40, 4, 3}},
      {"a long wait for more balls",
       [](GameSave& s) { s.numLevelsLeftTillBallIncrease = 11; },
       true,
       {1, 1, 30, 7, 40, 10, 3}},
      {"a negative score", [](GameSave& s) { s.score = -5; }, true, {1, 1, 30, 7, 0, 4, 3}},
      {"a time that is no time", [](GameSave& s) { s.gameLength = std::nanf(""); }, true, {1, 1, 30, 7, 40, 4, 0}},
  };
  for (const Case& c : cases) {
    GameSave save = good;
    c.damage(save);
    EXPECT_EQ(save.FitTo(Levels(), {}), c.levelFits) << c.what;
    EXPECT_EQ(save.Save(), c.expected.Save()) << c.what;
  }
  // The message counts from 1, so level index 9999 and object index 1 read as 10000 and 2.
  EXPECT_TRUE(Logged("[GameManager] The saved level 10000, object 2, does not exist; the first level starts new"));

  GameSave save = good;
  EXPECT_FALSE(save.FitTo({}, {})) << "no levels at all";
}

}  // namespace
}  // namespace zen::rolling_balls

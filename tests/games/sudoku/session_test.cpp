/*
 * Checks a game session from its level to its save. Levels come from resources, chosen by a
 * counter for each difficulty or by the date for a daily game. The session manager stores the
 * active session after each change and reads it back, refusing what could not be played. Several
 * tests look at the stored record itself, since the session in memory would show a new value even
 * if saving had failed.
 */
#include <climits>
#include <string>

#include <fmt/format.h>

#include "engine/system/resources.h"
#include "games/sudoku/model/levels.h"
#include "games/sudoku/model_fixture.h"
#include "support/engine/disk_faults.h"

namespace zen::Sudoku {
namespace {

using enum GameDifficulty;
using SudokuSessionTest = ModelTest;

constexpr auto& kSimpleKey = GameSessionManager::ActiveSimpleSessionKey;

TEST_F(SudokuSessionTest, LevelsAreResourcesThatComeOutReadyForPlay) {
  ProvideLevelResources();
  const Json first = ParseJson(Slot<Resources>().ReadJson("Easy/Level_0").value());
  // The resource holds just whether a cell is editable and its solution. Reading the level fills
  // in the rest: a given cell gets its solution as num, an editable one gets 0, and all notes are
  // off.
  EXPECT_EQ(PrintJson(first["blocks"][3]), R"({"e":false,"n":2})");

  const DataGame board = ReadLevel({Easy, 0}).value();
  EXPECT_EQ(ToJsonText(board.blocks[0]), R"({"num":0,"e":true,"generated":false,"n":3,"hintNum":)"
                                         "[false,false,false,false,false,false,false,false,false]}");
  EXPECT_EQ(board.blocks[3], (DataBlock{.num = 2, .canEdit = false, .generated = true, .andNum = 2}));

  for (const GameDifficulty difficulty : kDifficulties) {
    const int count = LevelsInfo::LevelCount(difficulty);
    // Valid indexes end at count - 1; both count and -1 give no level.
    EXPECT_EQ(ReadLevel({difficulty, count - 1}).value().SolvedCount(), LevelsInfo::GivenCount(difficulty));
    EXPECT_FALSE(ReadLevel({difficulty, count}));
    EXPECT_FALSE(ReadLevel({difficulty, -1}));
  }
}

TEST_F(SudokuSessionTest, EachDifficultyPlaysItsLevelsInOrderAndWrapsAround) {
  EXPECT_EQ(Sessions().CreateSimpleGameSession(Medium)->LevelIndex(), 0);
  // Easy has 1092 levels, so 1091 wraps to 0. A stored -7 leads to -6 + 1092 = 1086, and INT_MAX
  // to 2147483648 % 1092 = 128, which needs the addition to be done without overflowing an int.
  for (const auto [last, next] : {std::pair{5, 6}, {1091, 0}, {-7, 1086}, {INT_MAX, 128}}) {
    Prefs().SetInt("LastLoaded_Easy", last);
    EXPECT_EQ(Sessions().CreateSimpleGameSession(Easy)->LevelIndex(), next);
    EXPECT_EQ(Prefs().GetInt("LastLoaded_Easy"), next);
  }
  // The Easy games in between did not move the counter of Medium.
  EXPECT_EQ(Sessions().CreateSimpleGameSession(Medium)->LevelIndex(), 1);
}

TEST_F(SudokuSessionTest, ADayAlwaysGivesTheSameLevel) {
  // The index grows by one a day: 1 January is 31 days on, 300 + 31 = 331, whatever the hour. 3
  // February 2018 is 301 days earlier, and 300 - 301 = -1 wraps to 843, the last of Medium's 844
  // levels.
  EXPECT_EQ(DailyLevel({2018, 12, 1}), (LevelId{Medium, 300}));
  EXPECT_EQ(DailyLevel({2019, 1, 1, 23, 59, 0}), (LevelId{Medium, 331}));
  EXPECT_EQ(DailyLevel({2026, 3, 6}), (LevelId{Hard, 128}));
  EXPECT_EQ(DailyLevel({2018, 2, 3}), (LevelId{Medium, 843}));
  EXPECT_TRUE(DailyLevel(DateTime::Min()).Exists());
  EXPECT_TRUE(DailyLevel(DateTime::Max()).Exists());
}

TEST_F(SudokuSessionTest, EveryChangeIsStoredAndReadBack) {
  // Set before the session is created, so that its limit of mistakes becomes 5.
  SetRemote(R"({"mistake_limit_count": 5})");
  const auto session = Sessions().CreateSimpleGameSession(Hard);
  EXPECT_EQ(session->GameProgress(), 0);
  DataGame board = session->SavedGame();
  for (DataBlock& block : board.blocks) block.num = block.andNum;
  board.blocks[4].hintNum[8] = true;
  session->SetHintsUsed(2);
  session->SetSavedGame(board);
  session->SetMistakes(1);
  session->SetGameTime(75);

  const auto copy = Sessions().GetLastSimpleSession();
  EXPECT_EQ(copy->SavedGame(), board);
  EXPECT_NE(copy->GUID(), session->GUID());
  // The GUID is new on each reading and the board has been compared above, so both are left out.
  Json form = copy->StoredForm();
  form.erase("GUID");
  form.erase("SavedGame");
  // Plain nlohmann::json sorts its keys and compares 75 and 75.0 as equal, so neither key order
  // nor number type matters here.
  EXPECT_EQ(nlohmann::json(form), nlohmann::json::parse(R"({
    "LevelIndex": 0, "Difficulty": 2, "IsDailyChallenge": false, "GameTime": 75, "Mistakes": 1, "MaxMistakesLimit": 5,
    "MistakesTotal": 0, "HintsUsed": 2, "UndosUsed": 0, "EraseUsed": 0, "MistakeLimitMode": true,
    "AutocheckForMistakes": true, "IsGameStarted": true, "IsGamePaused": false, "IsGameEnded": false,
    "BlocksSolved": 81, "GameProgress": 1, "ReadOnlyBlocksCount": 25})"));

  // This save still takes effect, so reading the copy did not replace the active session. An ended
  // game is not offered again.
  session->SetIsGameEnded(true);
  EXPECT_FALSE(Sessions().GetLastSimpleSession());
}

TEST_F(SudokuSessionTest, OnlyTheActiveSessionIsSavedAndADailyOneUnderItsDay) {
  const auto plain = Sessions().CreateSimpleGameSession(Easy);
  // Creating the daily game makes it the active one, so the later change to the plain game stays
  // out of storage and its GameTime remains 0. The afternoon hour is dropped from both the key and
  // the stored day.
  const auto daily = Sessions().CreateDailyChallengeGameSession({2024, 3, 7, 15, 0, 0, DateKind::Local});
  plain->SetGameTime(9);
  daily->SetGameTime(4);
  EXPECT_EQ(Stored(kSimpleKey)["GameTime"], 0);
  EXPECT_EQ(Stored("ActiveSessions/Daily2024-03-07")["GameTime"], 4);
  EXPECT_EQ(Stored("ActiveSessions/Daily2024-03-07")["DailyChallengeDay"], "2024-03-07T00:00:00");

  // A restart keeps the level and the day but sets the time back to 0 in storage.
  EXPECT_EQ(Sessions().RestartActiveSession()->LevelIndex(), daily->LevelIndex());
  EXPECT_EQ(Sessions().DailyChallengeGameSession()->DailyChallengeDay(), DateTime(2024, 3, 7));
  EXPECT_EQ(Stored("ActiveSessions/Daily2024-03-07")["GameTime"], 0);
}

TEST_F(SudokuSessionTest, AnEasyGameNeverHasAMistakeLimitAndADailyOneAlways) {
  EXPECT_TRUE(Settings().MistakeLimitMode());
  EXPECT_FALSE(Sessions().CreateSimpleGameSession(Easy)->MistakeLimitMode());
  // Even an Easy daily game, and even after the limit is switched off, keeps both the limit and
  // the autocheck.
  DailyChallengeGameSession daily(Easy, 0, DateTime::Today());
  daily.SetMistakeLimitMode(false);
  EXPECT_TRUE(daily.MistakeLimitMode() && daily.AutocheckForMistakes());
}

TEST_F(SudokuSessionTest, TheActiveSessionIsStillSavedAfterAnotherFailedToLoadOrTheDiskWasFull) {
  const auto session = Sessions().CreateSimpleGameSession(Easy);
  // The first text is no JSON at all; the second parses but has one block instead of 81. Both must
  // fail without displacing the active Easy session.
  Slot<Resources>().OverrideJson("Hard/Level_0", "{");
  Slot<Resources>().OverrideJson("Hard/Level_1", R"({"blocks": [{"e": false, "n": 7}]})");
  EXPECT_FALSE(Sessions().CreateSimpleGameSession(Hard));
  EXPECT_FALSE(Sessions().CreateSimpleGameSession(Hard));
  EXPECT_FALSE(Sessions().LoadDailyChallengeGameSession({2026, 3, 1}));
  EXPECT_EQ(CountLogged("Can not read Hard Level"), 2);
  EXPECT_TRUE(Logged("Can not load DailyChallenge. Date 2026-03-01 is missing."));

  // The refused save leaves the earlier record whole, with GameTime 0, and the next change is
  // stored normally once the disk accepts writes.
  Slot<Files>().Intercept(FullDisk());
  session->SetGameTime(1);
  EXPECT_EQ(Stored(kSimpleKey)["GameTime"], 0);
  Slot<Files>().Intercept({});
  session->SetGameTime(2);
  EXPECT_EQ(Stored(kSimpleKey)["GameTime"], 2);
}

TEST_F(SudokuSessionTest, ASaveThatCannotBePlayedIsNoSession) {
  const Json good = Sessions().CreateSimpleGameSession(Medium)->StoredForm();
  const Json& blocks = good["SavedGame"]["blocks"];
  // Finds the first given cell, whose digit the player cannot change; a block without "e" counts
  // as editable.
  std::size_t given = 0;
  while (given < blocks.size() && blocks[given].value("e", true)) ++given;
  const std::string givenNum = fmt::format("/SavedGame/blocks/{}/num", given);
  // Another digit from 1 to 9, such as 4 to 5 or 9 to 1: valid by itself, but it breaks the
  // solution.
  const int otherSolution = blocks[5]["n"].get<int>() % FieldWidth + 1;
  // Each entry spoils one place in a good save. Medium's indexes end at 843, a given cell may not
  // be empty, and notes must come as a full set and not as one value.
  const std::pair<std::string, Json> damages[] = {{"/Difficulty", 4},
                                                  {"/LevelIndex", 844},
                                                  {"/SavedGame/blocks", Json::array()},
                                                  {"/SavedGame/blocks/5/num", 10},
                                                  {"/SavedGame/blocks/5/n", 0},
                                                  {"/SavedGame/blocks/5/n", otherSolution},
                                                  {givenNum, 0},
                                                  {"/SavedGame/blocks/5/hintNum", Json::array({true})},
                                                  {"/GameTime", "NaN"},
                                                  {"/Mistakes", INT_MAX},
                                                  {"/ReadOnlyBlocksCount", 81}};
  ASSERT_LT(given, blocks.size());
  for (const auto& [place, value] : damages) {
    Json damaged = good;
    // The pointer addresses one nested value in a fresh copy, so no damage carries over to the
    // next case.
    damaged[Json::json_pointer(place)] = value;
    Storage().Save(kSimpleKey, damaged);
    EXPECT_FALSE(Sessions().GetLastSimpleSession()) << place;
  }
  // One message for each refused save, so none was turned down silently or reported twice.
  EXPECT_EQ(CountLogged("Can not read the game session"), std::ssize(damages));
}

}  // namespace
}  // namespace zen::Sudoku

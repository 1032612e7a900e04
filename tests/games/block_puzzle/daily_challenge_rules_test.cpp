/*
 * Checks the daily challenge from the first board it lays to the win it reports. Board runs the
 * board preparation alone and returns the gem cells, while Daily builds an intent whose logic
 * provider reports to the fixture's records_, so a test can play a day and then read what was
 * recorded. Settings come in through SetRemote, which has to run before the board, goal or game
 * that depends on them is made. The later tests cover the marking of dealt figures, whole games
 * won and lost, the scripted game and the JSON of progression levels.
 */
#include "games/block_puzzle/rules/daily_challenge_rules.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "games/block_puzzle/block_puzzle_test.h"
#include "games/block_puzzle/rules/board_chance.h"

namespace zen::BlockPuzzle {
namespace {

using CachedValueObservedStatic::ChangeValue;

/// The day and month records, as the daily challenges keep them.
class Records : public IDailyChallengeRecords {
 public:
  // True only for the first completion of an id: exchange stores true and hands back the old
  // value, and the map starts a new id at false. Completing 11 twice gives true, then false.
  bool CompleteChallenge(int id) override { return !std::exchange(completed[id], true); }
  MonthGems CountMonthWin() override {
    // One gem for each target the count has reached: 1 win gives 1 gem, 2 to 13 wins give 2, 14
    // wins give 3 and 21 give 4.
    const auto gems = [](int count) {
      return static_cast<int>(std::ranges::count_if(kTargets, [&](int t) { return count >= t; }));
    };
    // Taken before the increment, so that the result holds the gems on both sides of the win. The
    // first win returns {0, 1}, the third {2, 2}.
    const int before = gems(collected);
    return {before, gems(++collected)};
  }
  void LogEvent(std::string_view name) override { events.emplace_back(name); }

  static constexpr std::array kTargets{1, 2, 14, 21};
  std::map<int, bool> completed;
  int collected = 0;
  std::vector<std::string> events;
};

class DailyChallengeTest : public BlocksGameTest {
 protected:
  static std::vector<Cell> Board(int id) {
    const ModeGameParams params{id};
    std::vector<Cell> gems;
    DailyChallengeNewGameProcessor::PrepareBoard({9, 9}, [](Cell) {}, [&](Cell c) { gems.push_back(c); });
    return gems;
  }

  // The id is seed, rule parameter and challenge id at once. The provider shares records_, so a
  // win inside the game can be read from the fixture.
  GameIntent Daily(int id) {
    return {.Info = {.Mode = GameLogic::Mode::StarCollect,
                     .Seed = id,
                     .GameLogicComponentsProvider =
                         std::make_shared<DailyChallengeLogicProvider>(ModeGameParams{id}, records_)},
            .ChallengeId = id,
            .NewGame = true};
  }

  // GoogleTest builds a new fixture for each test, so completions, month count and events start
  // empty.
  std::shared_ptr<Records> records_ = std::make_shared<Records>();
};

// Every day of a year lays at least as many gems on its first board as it asks to collect.
TEST_F(DailyChallengeTest, EveryShippedDailyBoardHoldsTheGemsToWin) {
  for (int id = 1; id <= 366; ++id) {
    const int gems = static_cast<int>(Board(id).size());
    ASSERT_GE(gems, ModeGameParams{id}.GoalTargetValue()) << "challenge " << id;
    ASSERT_GT(ModeGameParams{id}.SpecialChanceValue(), 0);
  }
}

TEST_F(DailyChallengeTest, TargetsBetweenBoundsAsFarApartAsAnIntAllowsStayBetweenThem) {
  // Both spans are wider than an int: 15 minus the lowest int is 2147483663, past the limit of
  // 2147483647, so a draw that computes the width in int would overflow.
  for (const auto& [least, most] : {std::pair{std::numeric_limits<int>::min(), 15},
                                    std::pair{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}}) {
    // The doubled braces are fmt's escape for the literal braces of the JSON.
    SetRemote(fmt::format(R"({{"dc_blocks_to_win_min": {}, "dc_blocks_to_win_max": {}}})", least, most));
    for (int id = 1; id <= 50; ++id) {
      const int target = ModeGameParams{id}.GoalTargetValue();
      EXPECT_TRUE(target >= least && target <= most) << target;
    }
  }
}

// A goal of no gem would win the day before its first move: it is a damaged setting, and the shipped bounds stand in.
TEST_F(DailyChallengeTest, AServedGoalOfNoGemGivesWayToTheShippedGoal) {
  // The goals have to be read before the first SetRemote, while the shipped bounds still apply.
  std::vector<int> shipped;
  for (int id = 1; id <= 50; ++id) shipped.push_back(ModeGameParams{id}.GoalTargetValue());
  // The upper bound is 0 or less in each pair, so no id can draw a goal of one gem by luck.
  for (const auto& [least, most] :
       {std::pair{0, 0}, std::pair{-7, -1}, std::pair{std::numeric_limits<int>::min(), 0}}) {
    SetRemote(fmt::format(R"({{"dc_blocks_to_win_min": {}, "dc_blocks_to_win_max": {}}})", least, most));
    for (int id = 1; id <= 50; ++id) ASSERT_EQ(ModeGameParams{id}.GoalTargetValue(), shipped[id - 1]) << least;
  }
  // The 0 in this text comes from the pair {0, 0}, whose draw has no other outcome.
  EXPECT_TRUE(Logged("Config Data Error: a daily goal of 0 gems is won before a move, the shipped goal of"));
  // A served goal of one gem or more stands, however small.
  SetRemote(R"({"dc_blocks_to_win_min": 1, "dc_blocks_to_win_max": 1})");
  // Equal bounds leave the draw a single value, so the id chosen here does not matter.
  EXPECT_EQ(ModeGameParams{3}.GoalTargetValue(), 1);
}

TEST_F(DailyChallengeTest, ABoardAskedForMoreGemsThanItHasCellsIsLaidAtOnce) {
  // Asks for the highest int on a board of 81 cells, with a region limit that 81 gems cannot
  // exceed. The work has to be bounded by the cells, not by the number asked for.
  SetRemote(R"({"dc_blocks_min": 2147483647, "dc_blocks_max": 2147483647, "dc_starting_blocks_region_max": 81})");
  const std::vector<Cell> gems = Board(20260315);
  EXPECT_GT(gems.size(), 0u);
  EXPECT_LE(gems.size(), 81u);
}

TEST_F(DailyChallengeTest, AChallengeLaysTheSameMirroredBoardEveryTime) {
  SetRemote(R"({"dc_symmetrical_config": true})");
  const std::vector<Cell> first = Board(20260315);
  EXPECT_EQ(Board(20260315), first);
  EXPECT_NE(Board(20260316), first);
  // A set drops duplicates, so equal sizes prove that no cell was given two gems.
  std::set<std::pair<int, int>> cells;
  for (Cell c : first) cells.emplace(c.x, c.y);
  EXPECT_EQ(cells.size(), first.size());
  // Columns run from 0 to 8, so the mirror image of x is 8 - x: a gem at (1, 5) needs one at (7,
  // 5), and one in column 4 is its own image.
  for (Cell c : first) EXPECT_TRUE(cells.contains({8 - c.x, c.y})) << c.x << "," << c.y;
}

TEST_F(DailyChallengeTest, NoRowColumnOrBlockHoldsMoreGemsThanAllowed) {
  for (const bool mirrored : {false, true}) {
    // With a limit of 1 the mirrored case is the tight one: a gem and its image share a row, so a
    // gem outside the middle column would already make two.
    SetRemote(fmt::format(R"({{"dc_symmetrical_config": {}, "dc_starting_blocks_region_max": 1,
                              "dc_blocks_min": 6, "dc_blocks_max": 12}})",
                          mirrored));
    for (int id = 1; id <= 30; ++id) {
      std::map<int, int> rows, columns, blocks;
      for (Cell c : Board(id)) {
        EXPECT_EQ(++rows[c.y], 1) << id;
        EXPECT_EQ(++columns[c.x], 1) << id;
        // Integer division numbers the 3x3 blocks from 0 to 8: cell (7, 4) falls in 2 + 3 * 1 = 5.
        // The counter is raised before the comparison, so a second gem fails at once.
        EXPECT_EQ(++blocks[c.x / 3 + 3 * (c.y / 3)], 1) << id;
      }
    }
  }
}

TEST_F(DailyChallengeTest, ServedCountsBelowZeroLayAnEmptyBoard) {
  SetRemote(R"({"dc_blocks_min": -3, "dc_blocks_max": -1, "dc_starting_blocks_region_max": -2})");
  EXPECT_TRUE(Board(5).empty());
  // Here the target is a valid 10 and the region limit alone keeps gems off the board; the log
  // still reports the target that was missed.
  SetRemote(R"({"dc_blocks_min": 10, "dc_blocks_max": 10, "dc_starting_blocks_region_max": 0})");
  EXPECT_TRUE(Board(5).empty());
  EXPECT_TRUE(Logged("GENERATION RESULT (4): generated 0 from target 10"));
}

TEST_F(DailyChallengeTest, AtMostOneFigureOfABankIsMarkedAndNeverASingleBrick) {
  struct Case {
    int chance;
    std::vector<std::string> shapes;
    // Index of the figure expected to carry the mark, or -1 for none.
    int marked;
  };
  // At 100 percent the first figure with at least two bricks takes the mark: "1" is too small and
  // "000" has no bricks, so the third figure is marked in the second case.
  const std::vector<Case> cases{
      {0, {"11", "111", "11\n11"}, -1},
      {100, {"1", "000", "111"}, 2},
      {100, {"11", "111", "1"}, 0},
      {100, {"1", "1", "1"}, -1},
  };
  for (const Case& c : cases) {
    // Placeholder {0} is used twice to make minimum and maximum equal, which fixes the chance.
    SetRemote(fmt::format(R"({{"dc_special_block_chance_min": {0}, "dc_special_block_chance_max": {0}}})", c.chance));
    std::vector<FigureItem> items;
    // The quarter turn makes the cells differ from the text: "11" lies along x as written but
    // stands along y once turned.
    for (const std::string& shape : c.shapes) items.push_back({.Value = shape, .Rotation = 90});
    DailyChallengeFigureProcessor(ModeGameParams{3}).ProcessFigures(items);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(items[i].Marks.size(), i == c.marked ? 1u : 0u) << c.chance << " " << i;
    }
    if (c.marked >= 0) {
      // The mark is looked up among the turned cells, so one placed by the unturned shape would
      // fail for a figure such as "111".
      const auto cells = items[c.marked].AsCoordsWithRotation();
      EXPECT_NE(std::ranges::find(cells, items[c.marked].Marks[0].GetPoint()), cells.end());
    }
  }
}

TEST_F(DailyChallengeTest, ClearedGemsCountAndTheGoalWinsTheDayOnce) {
  SetRemote(OnlyFigure("1", R"(, "dc_blocks_to_win_min": 2, "dc_blocks_to_win_max": 2,
                                "dc_special_block_chance_min": 0, "dc_special_block_chance_max": 0)"));
  auto state =
      std::make_shared<CachedValueObserved<GameStateBlocks>>(std::make_shared<GameStateBlocks>(), "daily", false);
  // Resumes a prepared game one brick short of a full bottom row, with gems at x = 0 and x = 3.
  // Dropping a single brick on (8, 0) clears the row and both gems, which meets the goal of 2. A
  // failed ASSERT leaves only this lambda, not the whole test.
  const auto play = [&](GameIntent intent) {
    intent.State = state;
    // Daily asks for a new game; this has to be turned off for the stored field to be played.
    intent.NewGame = false;
    auto stored = std::make_shared<GameStateBlocks>(GameLogic::Mode::StarCollect);
    stored->field = Field([](Cell c) { return c.y == 0 && c.x < 8; });
    stored->figures = {FigureItem{.Value = "1"}, FigureItem{.Value = "1"}, FigureItem{.Value = "1"}};
    stored->Marks = {{.x = 0, .y = 0}, {.x = 3, .y = 0}};
    state->Save(stored);
    BlocksGame& game = Start(std::move(intent));
    EXPECT_FALSE(game.IsFinaled());
    EXPECT_EQ(game.InitData().dailyChallengeData->GetGemsTarget(), 2);
    ASSERT_TRUE(Drop(0, {8, 0}));
    EXPECT_EQ(game.GemsCollected(), 2);
    ASSERT_TRUE(game.IsFinaled());
    EXPECT_EQ(game.FinalResult()->Reason, GameEndReason::Win);
    EXPECT_FALSE(game.FinalResult()->IsHighScore);
  };
  play(Daily(11));
  // The first win of id 11 takes the month from 0 to 1, which reaches the first target in kTargets
  // and so logs the event.
  EXPECT_TRUE(records_->completed[11]);
  EXPECT_EQ(records_->collected, 1);
  EXPECT_THAT(records_->events, testing::ElementsAre("DC_TinyGem_Collected"));
  // Won again on a retry: the month keeps its count.
  GameIntent retry = Daily(11);
  retry.Retry = true;
  play(retry);
  EXPECT_EQ(records_->collected, 1);
  EXPECT_EQ(records_->events.size(), 1u);
  // A lobby without collections completes the day alone.
  SetRemote(R"({"lobby": "simple_lobby"})");
  // Id 12 has not been won before, so an unchanged month count is due to the lobby and not to a
  // repeated win.
  play(Daily(12));
  EXPECT_TRUE(records_->completed[12]);
  EXPECT_EQ(records_->collected, 1);
}

TEST_F(DailyChallengeTest, AStuckDailyGameIsLostAndAFinishedOneTakesNoDrag) {
  // The raw string keeps \n as two characters, which the JSON reader turns into line breaks. With
  // 81 gems asked for and nine allowed per region the board can fill up, which leaves no room for
  // a 3x3 square, and the goal of 90 is above the number of cells.
  SetRemote(OnlyFigure(R"(111\n111\n111)", R"(, "dc_blocks_min": 81, "dc_blocks_max": 81,
      "dc_starting_blocks_region_max": 9, "dc_symmetrical_config": false, "dc_blocks_to_win_min": 90,
      "dc_blocks_to_win_max": 90, "one_valid_move_rule": false)"));
  BlocksGame& game = Start(Daily(4));
  ASSERT_TRUE(game.IsFinaled());
  EXPECT_EQ(game.FinalResult()->Reason, GameEndReason::Lose);
  EXPECT_FALSE(game.FinalResult()->Success);
  EXPECT_FALSE(game.IsCanStartDragging(false));
  // CompleteChallenge would have added an entry for its id, so an empty map shows that the loss
  // never reached it.
  EXPECT_TRUE(records_->completed.empty());
}

TEST_F(DailyChallengeTest, TheScriptedDailyGameCountsToOneGem) {
  auto tutorial = std::make_shared<DailyChallengeTutorialProvider>();
  GameInitDataMap map;
  tutorial->PopulateDataProvider(map);
  EXPECT_EQ(map.dailyChallengeData->GetGemsTarget(), 1);
}

TEST_F(DailyChallengeTest, AProgressionLevelKeepsItsKindOfGameByItsType) {
  const auto data = FromJsonText<ProgressionEventData>(
      R"({"Levels": [{"Level": 3, "GameRules": {"Config": {"type": "stub", "Seed": 9, "GameMode": 1}}},
                     {"Level": 4, "GameRules": {"Config": null}}]})");
  ASSERT_EQ(data.Levels.size(), 2u);
  // The "type" text selects the class to build, and a null Config gives an empty pointer instead
  // of an error.
  ASSERT_TRUE(data.Levels[0].GameRules.Config);
  EXPECT_EQ(data.Levels[0].GameRules.Config->GameMode(), GameLogic::Mode::StarCollect);
  EXPECT_EQ(data.Levels[0].GameRules.Config->Seed, 9);
  EXPECT_FALSE(data.Levels[1].GameRules.Config);
  // Writing puts "type" back in front of the fields, so the text can be read again as the same
  // kind of game.
  EXPECT_EQ(ToJsonText(data.Levels[0]), R"({"Level":3,"GameRules":{"Config":{"type":"stub","Seed":9,"GameMode":1}}})");
  // An unknown type has to throw, since no class could be built for it.
  EXPECT_THROW(FromJsonText<ProgressionEventData>(R"({"Levels": [{"GameRules": {"Config": {"type": "other"}}}]})"),
               JsonError);
}

}  // namespace
}  // namespace zen::BlockPuzzle

/*
 * Plays whole games through the public calls of BlocksGame and checks the board, the saved state
 * and what the host was told. A test sets the remote settings first, may store a state, then calls
 * Start, which builds the game on the current saves and prepares it; drops follow. Because
 * preparing can resume, reject, refill or even finish a stored game, many tests check results
 * straight after Start. The recording host lives as long as the test, so its lists and counters
 * add up over several starts unless a test clears them.
 */
#include "games/block_puzzle/rules/blocks_game.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/system/file_writer.h"
#include "games/block_puzzle/block_puzzle_test.h"

namespace zen::BlockPuzzle {
namespace {

using CachedValueObservedStatic::ChangeValue;
using Cue = IBlocksGameHost::Cue;

/// Every cell but a checkerboard of single holes: no two of them touch.
bool Crowded(Cell c) { return (c.x + c.y) % 2 == 1 || c.x % 2 == 1; }

TEST_F(BlocksGameTest, ANewGameDealsABankSavesItAndComesBackAsItWas) {
  SetRemote(OnlyFigure("11"));
  BlocksGame& game = Start();
  // Serves the checks before the drop. Later checks ask Value() again and don't count on this
  // reference still showing the current state.
  const GameStateBlocks& stored = *saves_->CurrentGameState.Value();
  EXPECT_TRUE(stored.IsActiveState());
  EXPECT_EQ(stored.field, std::string(81, '0'));
  EXPECT_EQ(stored.BankNumber, 1);
  ASSERT_EQ(stored.figures.size(), 3u);
  const std::vector<Cell> placed = *game.GetPlaceFigure(game.GetFigureItem(0), 2, 3);
  ASSERT_TRUE(Drop(0, {2, 3}));
  const int moves = saves_->CurrentGameState.Value()->Moves;
  EXPECT_EQ(moves, 1);

  // A new manager has to read the game back from storage, as after a restart. The running game was
  // built on the manager that goes away here, so Start has to follow before game_ is used again.
  saves_ = std::make_unique<SavesManager>();
  BlocksGame& again = Start();
  EXPECT_EQ(host_.continued, 1);
  EXPECT_EQ(Bricks(), 2);
  for (Cell cell : placed) EXPECT_TRUE(again.BrickAt(cell)) << cell.x << "," << cell.y;
  // The used slot comes back as used: a bank is not dealt anew while other figures of it are left.
  EXPECT_TRUE(again.GetFigureItem(0).IsPlaced());
  EXPECT_EQ(again.GetFigureItem(1).Value, "11");
  EXPECT_EQ(saves_->CurrentGameState.Value()->Moves, 1);
}

// The score has to stop at the limit and not wrap round. In the last case the reward is
// 1073741824: one drop gives just that, and two would give 2147483648, one more than an int holds,
// so the score stays at 2147483647.
TEST_F(BlocksGameTest, RewardsAsLargeAsTheRemoteSettingsAllowStopTheScoreAtTheEndsOfAnInt) {
  constexpr int kLargest = std::numeric_limits<int>::max(), kSmallest = std::numeric_limits<int>::min();
  struct Case {
    std::string shape;
    int reward, afterOne, afterTwo;
  };
  // A figure of two bricks takes each brick's reward twice.
  for (const Case& c : std::vector<Case>{{"1", kSmallest, kSmallest, kSmallest},
                                         {"11", kSmallest, kSmallest, kSmallest},
                                         {"1", kLargest, kLargest, kLargest},
                                         {"11", kLargest, kLargest, kLargest},
                                         {"1", kLargest / 2 + 1, kLargest / 2 + 1, kLargest}}) {
    SetRemote(OnlyFigure(c.shape, fmt::format(R"(, "reward_by_placing": {})", c.reward)));
    Store(std::string(81, '0'), {c.shape, c.shape, c.shape});
    Start();
    ASSERT_TRUE(Drop(0, {0, 0}));
    EXPECT_EQ(saves_->CurrentGameState.Value()->Score, c.afterOne) << c.shape << " " << c.reward;
    // Far from the first drop, so the figure fits and no line or region fills up to add points of
    // its own.
    ASSERT_TRUE(Drop(1, {4, 4}));
    EXPECT_EQ(saves_->CurrentGameState.Value()->Score, c.afterTwo) << c.shape << " " << c.reward;
  }
}

TEST_F(BlocksGameTest, APlacementIsStoredWithItsPointsAndItsBricksTogether) {
  SetRemote(OnlyFigure("11"));
  Store(std::string(81, '0'), {"11", "11", "11"});
  Start();
  // Whatever an end of the process may leave: the game's file as it stands before each step of the disk, and after.
  std::vector<std::string> stored;
  FilePath file;
  // Keeps the file's whole text at this moment. A file that can't be opened gives an empty text,
  // which the check below passes over.
  const auto look = [&] {
    std::ifstream in(file);
    stored.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  Slot<Files>().Intercept([&](FileStep, const FilePath& path) {
    // Files whose names only start like the game's file trigger a look as well, but the text is
    // read from the game's file itself.
    if (path.filename().string().starts_with("game_GameStateBlocks.json")) {
      file = path.parent_path() / "game_GameStateBlocks.json";
      look();
    }
    // An empty error code lets the step go on as usual.
    return std::error_code();
  });
  ASSERT_TRUE(Drop(0, {0, 0}));
  ASSERT_TRUE(Drop(1, {4, 4}));
  // The hook refers to local variables of this test, so it has to be gone before they are.
  Slot<Files>().Intercept({});
  // Shows that the hook saw the game's file at all; without a look the loop below would have
  // little to check.
  ASSERT_FALSE(file.empty());
  look();
  for (const std::string& text : stored) {
    // With exceptions turned off, a text that is no JSON comes back as discarded. The checks apply
    // to each text that does parse.
    const Json record = Json::parse(text, nullptr, false);
    if (record.is_discarded()) continue;
    // The state may be wrapped in a record under "value" or stand on its own.
    const Json& state = record.contains("value") ? record.at("value") : record;
    // Each brick is worth a point, and none is cleared.
    EXPECT_EQ(state.at("Score").get<int>(), std::ranges::count(state.at("field").get<std::string>(), '1')) << text;
  }
  // Two drops of two bricks each. A stored text with 4 bricks and a score of 2 would mean that
  // points and bricks had been saved apart.
  EXPECT_EQ(saves_->CurrentGameState.Value()->Score, 4);
}

TEST_F(BlocksGameTest, AStateThatDoesNotFitTheBoardStartsANewGameOnAnEmptyBoard) {
  SetRemote(OnlyFigure("1"));
  struct Case {
    std::string what, field;
    std::vector<std::string> shapes;
  };
  const std::string full(81, '1');
  // Each case breaks one thing: the field is one cell short, a third figure is lacking, or the
  // field is empty. The first two fields are full of bricks, so a board taken over by mistake
  // would show up in the count.
  const std::vector<Case> cases{
      {"80 cells", full.substr(1), {"1", "1", "1"}},
      {"two figures", full, {"1", "1"}},
      {"no game", "", {"1", "1", "1"}},
  };
  for (const Case& c : cases) {
    Store(c.field, c.shapes);
    Start();
    EXPECT_EQ(Bricks(), 0) << c.what;
    // A bank number of 1 shows that the new game has dealt its first bank.
    EXPECT_EQ(saves_->CurrentGameState.Value()->BankNumber, 1) << c.what;
    EXPECT_EQ(host_.continued, 0) << c.what;
  }
  // Line feeds between the rows are no cells.
  std::string rows;
  // The text starts with the top row, so the brick in the last of the nine rows belongs to y = 0
  // and, as the first character there, to cell (0, 0).
  for (int row = 0; row < 9; ++row) rows += (row == 8 ? "100000000" : "000000000") + std::string("\n");
  Store(rows, {"1", "1", "1"});
  Start();
  EXPECT_EQ(host_.continued, 1);
  EXPECT_TRUE(game_->BrickAt({0, 0}));
}

// Counts that a stored game may have. They are pasted into the JSON as they stand, so a case can
// swap in bad ones and leave the rest alone.
constexpr std::string_view kCounts = R"("Score":30,"Moves":3,"BankNumber":1)";

TEST_F(BlocksGameTest, DamagedStoredGamesStartAfreshAndAStrayMarkIsLeftOut) {
  SetRemote(OnlyFigure("1"));
  const std::string file = (DataPath() / "ZentileSimpleStorage/block_puzzle/game_GameStateBlocks.json").string();
  const auto write = [&](const std::string& figures, const std::string& marks, std::string_view counts = kCounts) {
    // Writes still waiting from the game before have to be done first, or they could replace the
    // file made here.
    Slot<FileWriter>().Flush();
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file) << R"({"value":{"doNoStripListFigureItem":[],"figures":)" << figures << R"(,"field":")"
                        << Field([](Cell c) { return c.y == 0 && c.x < 3; }) << R"(","Marks":)" << marks << ","
                        << counts << R"(,"Custom":{"Mode":0,"value1":0}},)"
                        << R"("savedAt":"2026-03-15T10:00:00Z"})";
  };
  const std::string figures = R"([{"Name":"a","Value":"1","Rotation":0,"Marks":[],"CanNotBePlaced":false},
                                  {"Name":"a","Value":"1","Rotation":0,"Marks":[],"CanNotBePlaced":false},
                                  {"Name":"a","Value":"","Rotation":0,"Marks":[],"CanNotBePlaced":false}])";
  using Case = std::tuple<std::string, std::string, std::string, std::string_view>;
  // Each case spoils one part of a record that otherwise has a good field with three bricks and a
  // score of 30. Finding no bricks and a score of 0 shows that the whole record was dropped and
  // not just the bad part.
  for (const auto& [what, figuresText, marksText, counts] : std::vector<Case>{
           {"a null figure", R"([{"Value":"1"}, null, {"Value":"1"}])", "[]", kCounts},
           {"a shape that is not one", R"([{"Value":"1"}, {"Value":"../{0}<b>"}, {"Value":"1"}])", "[]", kCounts},
           {"a turn of no quarters", R"([{"Value":"1"}, {"Value":"1", "Rotation":3e38}, {"Value":"1"}])", "[]",
            kCounts},
           {"null marks", figures, "null", kCounts},
           // Play would add to them past the largest int.
           {"a count of banks too large", figures, "[]", R"("Score":30,"Moves":3,"BankNumber":2147483647)"},
           {"a negative count of moves", figures, "[]", R"("Score":30,"Moves":-1,"BankNumber":1)"},
       }) {
    write(figuresText, marksText, counts);
    // The old manager may still hold the previous state, so a new one is needed to read the file
    // just written.
    saves_ = std::make_unique<SavesManager>();
    Start();
    EXPECT_EQ(Bricks(), 0) << what;
    EXPECT_EQ(saves_->CurrentGameState.Value()->Score, 0) << what;
  }
  // Of the three marks, (1, 0) lies on a brick, (12, -3) is off the board and (5, 5) is an empty
  // cell. Unlike the damage above, a stray mark costs only itself, and the game goes on.
  write(figures, R"([{"x":1,"y":0,"info":{"Value":0,"GemType":null}},{"x":12,"y":-3,"info":{"Value":0}},
                    {"x":5,"y":5,"info":{"Value":0}}])");
  saves_ = std::make_unique<SavesManager>();
  BlocksGame& game = Start();
  EXPECT_EQ(host_.continued, 1);
  EXPECT_EQ(Bricks(), 3);
  EXPECT_TRUE(game.BrickAt({1, 0})->mark);
  EXPECT_TRUE(Logged("Loading: Marks data BROCKEN. No found brick at (12, -3)"));
  EXPECT_TRUE(Logged("Loading: Marks data BROCKEN. No found brick at (5, 5)"));
  // The stray marks are gone from the saved state too, not just from the board.
  EXPECT_EQ(saves_->CurrentGameState.Value()->Marks.size(), 1u);
}

// The streak counts clears in successive moves and a combo is several lines cleared by one move.
// The three drops show a first clear, a double clear right after it, and a move without one.
TEST_F(BlocksGameTest, ClearsScoreByStreakAndCombo) {
  SetRemote(OnlyFigure("1"));
  // A region that lacks (0, 6); row 0 and column 8 that both lack (8, 0).
  Store(Field([](Cell c) {
          return (c.y == 0 && c.x < 8) || (c.x == 8 && c.y >= 1) || (c.x < 3 && c.y >= 6 && c != Cell{0, 6});
        }),
        {"1", "1", "1"});
  BlocksGame& game = Start();
  ASSERT_TRUE(Drop(0, {0, 6}));
  ASSERT_EQ(host_.scores.size(), 1u);
  EXPECT_EQ(host_.scores[0].Regions, 1);
  EXPECT_EQ(host_.scores[0].Streak, 0);
  // One point for the brick and 9 for the cells of the region.
  EXPECT_EQ(host_.scores[0].PointsSummary(), 1 + 9);
  EXPECT_FALSE(game.BrickAt({1, 7}));
  // The second fills row 0 and column 8 at once: a streak and a combo.
  ASSERT_TRUE(Drop(1, {8, 0}));
  EXPECT_EQ(host_.scores[1].Rows, 1);
  EXPECT_EQ(host_.scores[1].Columns, 1);
  EXPECT_EQ(host_.scores[1].Combos, 1);
  EXPECT_EQ(host_.scores[1].Streak, 1);
  // One point for the brick, 9 for the row and 9 for the column, then 5 for the combo and 5 for
  // the streak. The corner (8, 0) belongs to both lines and counts twice.
  EXPECT_EQ(host_.scores[1].PointsSummary(), 1 + 18 + 5 + 5);
  EXPECT_EQ(std::ranges::count(host_.cues, Cue::Combo), 1);
  EXPECT_EQ(game.StreakCounter(), 2);
  ASSERT_TRUE(Drop(2, {4, 4}));
  // A move that clears nothing ends the streak.
  EXPECT_EQ(game.StreakCounter(), 0);
  EXPECT_EQ(saves_->CurrentGameState.Value()->Score, 10 + 29 + 1);
  // The emptied slots took a new bank before the end check.
  EXPECT_EQ(saves_->CurrentGameState.Value()->BankNumber, 1);
  EXPECT_FALSE(game.GetFigureItem(0).IsPlaced());
  EXPECT_FALSE(game.IsFinaled());
}

TEST_F(BlocksGameTest, AFigureThatDoesNotFitGoesBack) {
  SetRemote(OnlyFigure("1"));
  Store(Field([](Cell c) { return c == Cell{4, 4}; }), {"1", "1", "1"});
  BlocksGame& game = Start();
  EXPECT_FALSE(Drop(0, {4, 4}));
  // The three refusals have different grounds: a taken cell, a cell past the last column, and two
  // cells for a figure of one brick. Each sends the figure back with a cue, counts no move and
  // leaves the slot as it was.
  EXPECT_FALSE(game.OnFigurePlaced(0, std::vector<Cell>{{9, 0}}, {9, 0}));
  EXPECT_FALSE(game.OnFigurePlaced(0, std::vector<Cell>{{1, 1}, {2, 1}}, {1, 1}));
  EXPECT_EQ(std::ranges::count(host_.cues, Cue::FigureReturnedToPool), 3);
  EXPECT_EQ(saves_->CurrentGameState.Value()->Moves, 0);
  EXPECT_EQ(game.GetFigureItem(0).Value, "1");
}

TEST_F(BlocksGameTest, AStuckClassicGameIsAWinThatCountsTheGameAndClosesTheBoard) {
  SetRemote(OnlyFigure("11"));
  for (const std::int64_t best : {0, 500}) {
    ChangeValue(saves_->UserInfo, [&](UserData& user) { user.MaxScore = best; }, true);
    // The holes don't touch, so a figure of two bricks fits nowhere, and the game ends while Start
    // prepares it.
    Store(Field(Crowded), {"11", "11", ""});
    ChangeValue(
        saves_->CurrentGameState,
        [](GameStateBlocks& state) {
          state.Score = 200;
          state.Moves = 42;
        },
        true);
    // The host is kept between the two rounds, so the result of the first must go before the
    // second is counted.
    host_.ended.clear();
    BlocksGame& game = Start();
    ASSERT_EQ(host_.ended.size(), 1u) << best;
    EXPECT_EQ(host_.ended[0].Reason, GameEndReason::Win);
    EXPECT_TRUE(host_.ended[0].Success);
    // The stored score of 200 beats a best of 0 but not one of 500.
    EXPECT_EQ(host_.ended[0].IsHighScore, best < 200);
    EXPECT_FALSE(saves_->CurrentGameState.Value()->IsActiveState());
    // Still 42 after the second game: this holds the moves of the last game, not a sum. The count
    // of games below does add up to 2.
    EXPECT_EQ(saves_->UserInfo.Value()->CountOfMoves, 42);
    EXPECT_EQ(saves_->UserInfo.Value()->MaxScore, std::max<std::int64_t>(best, 200));
    // A finished board takes no more drags, nor drops.
    EXPECT_FALSE(game.IsCanStartDragging(false));
    EXPECT_FALSE(game.OnFigurePlaced(0, std::vector<Cell>{{0, 0}, {0, 1}}, {0, 0}));
  }
  EXPECT_EQ(saves_->UserInfo.Value()->CountOfGames, 2);
  EXPECT_EQ(host_.classicFinished, 2);
}

TEST_F(BlocksGameTest, ABankWithNoRoomGetsASingleBrickOnlyUnderTheOneValidMoveRule) {
  for (const bool rule : {true, false}) {
    SetRemote(OnlyFigure("11", rule ? R"(, "one_valid_move_rule": true)" : R"(, "one_valid_move_rule": false)"));
    // Empty slots make the game deal a bank at the start. The settings offer only a figure of two
    // bricks, which fits in none of the single holes.
    Store(Field(Crowded), {"", "", ""});
    host_.ended.clear();
    BlocksGame& game = Start();
    EXPECT_EQ(game.IsFinaled(), !rule) << rule;
    const auto& figures = game.GetFigureItems();
    // Under the rule one of the dealt figures becomes a single brick, which any hole can take, so
    // the game goes on. Without it the bank stays as dealt and the game is over.
    EXPECT_EQ(std::ranges::count(figures, std::string("1"), &FigureItem::Value), rule ? 1 : 0) << rule;
    EXPECT_EQ(CountLogged("Catched Fail circle!"), 1);
  }
}

TEST_F(BlocksGameTest, TheClassicDifficultyStepsAtEachOfTheTwoReadsOfABank) {
  std::string configs;
  // Each difficulty deals a figure named after it, so the name in a slot tells which set was used.
  for (int d = 1; d <= 3; ++d) {
    configs += fmt::format(R"({}{{"difficulty": {}, "figures_sets": [{{"from": 0, "set": {{"Figures":
                              [{{"Name": "d{}", "Value": "1", "Frequency": 1}}]}}}}]}})",
                           d == 1 ? "" : ",", d, d);
  }
  SetRemote(R"({"dynamic_config": [)" + configs +
            R"(], "dynamic_config_cooldown": 3, "dynamic_config_moves_down": 25, "dynamic_config_moves_up": 60,
               "dynamic_config_default_difficulty": 2})");
  struct Case {
    int games, moves, difficulty, expected;
  };
  // With fewer than 3 games played the default of 2 applies. After that, 10 moves are under 25 and
  // step down, 100 are over 60 and step up, and 40 change nothing. Two steps per bank take 3 down
  // to 1 and 1 up to 3, and the ends hold.
  const std::vector<Case> cases{
      {0, 100, 1, 2}, {5, 10, 3, 1}, {5, 10, 1, 1}, {5, 100, 1, 3}, {5, 40, 2, 2}, {5, 100, 3, 3},
  };
  for (const Case& c : cases) {
    ChangeValue(
        saves_->UserInfo,
        [&](UserData& user) {
          user.CountOfGames = c.games;
          user.CountOfMoves = c.moves;
          user.Difficulty = c.difficulty;
        },
        true);
    // Asking for a new game keeps the game saved by the case before from being resumed, so a bank
    // is dealt under the difficulty just set.
    BlocksGame& game = Start({.NewGame = true});
    EXPECT_EQ(saves_->UserInfo.Value()->Difficulty, c.expected) << c.games << " " << c.moves << " " << c.difficulty;
    EXPECT_EQ(game.GetFigureItem(0).Name, fmt::format("d{}", c.expected));
  }
}

TEST_F(BlocksGameTest, OneDifficultyIsPlayedAsItIsNumbered) {
  // With a single entry there is nothing to step between, so its number is taken as it is, even
  // though it is neither 1 nor a neighbour of the player's level.
  SetRemote(R"({"dynamic_config": [{"difficulty": 7, "figures_sets": [{"from": 0, "set": {"Figures":
                [{"Name": "seven", "Value": "1", "Frequency": 1}]}}]}]})");
  BlocksGame& game = Start();
  EXPECT_EQ(saves_->UserInfo.Value()->Difficulty, 7);
  EXPECT_EQ(game.GetFigureItem(0).Name, "seven");
}

TEST_F(BlocksGameTest, LaterBanksDealFromTheirLaterSet) {
  SetRemote(R"({"dynamic_config": [{"difficulty": 1, "figures_sets": [
                {"from": 0, "set": {"Figures": [{"Name": "early", "Value": "1", "Frequency": 1}]}},
                {"from": 1, "set": {"Figures": [{"Name": "late", "Value": "1", "Frequency": 1}]}}]}]})");
  BlocksGame& game = Start();
  EXPECT_EQ(game.GetFigureItem(0).Name, "early");
  // The third drop empties the bank and the next one is dealt within the same call, so slot 0
  // already holds a figure from the set that starts at 1.
  for (int slot = 0; slot < 3; ++slot) ASSERT_TRUE(Drop(slot, {slot, 5}));
  EXPECT_EQ(game.GetFigureItem(0).Name, "late");
}

TEST_F(BlocksGameTest, ATutorialBoardIsNeverSaved) {
  SetRemote(OnlyFigure("1"));
  host_.tutorial = true;
  Start({.Tutorial = GameLogic::TutorialMode::Game});
  ASSERT_TRUE(Drop(0, {0, 0}));
  // The drop itself succeeds, yet neither the saves nor the game's own state holds a game that
  // could be resumed.
  EXPECT_FALSE(saves_->CurrentGameState.Value()->IsActiveState());
  EXPECT_FALSE(game_->GameState().Value()->IsActiveState());
}

TEST_F(BlocksGameTest, TheSlotsBricksAreTheCellsThatTheFigureTakes) {
  SetRemote(OnlyFigure("1"));
  BlocksGame& game = Start();
  for (const float rotation : {0.0f, 90.0f, 180.0f, 270.0f}) {
    // This shape looks different after each quarter turn, so a wrong turn can't pass by symmetry.
    const FigureItem item{.Value = "001\n111", .Rotation = rotation};
    auto cells = *game.GetPlaceFigure(item, 0, 0, std::nullopt, true);
    auto turned = item.AsCoordsWithRotation();
    // The two calls may list the cells in different orders, and only the set of cells matters
    // here.
    std::ranges::sort(cells, {}, [](Cell c) { return std::pair(c.x, c.y); });
    std::ranges::sort(turned, {}, [](Cell c) { return std::pair(c.x, c.y); });
    EXPECT_EQ(cells, turned) << rotation;
  }
  // Three bricks from x = 7 would need column 9, and the last one is 8.
  EXPECT_FALSE(game.GetPlaceFigure(FigureItem{.Value = "111"}, 7, 0));
  // A figure without bricks needs no room, so a used slot never counts as stuck.
  EXPECT_TRUE(game.CheckFigureCanPlace(FigureItem{.Value = ""}));
}

}  // namespace
}  // namespace zen::BlockPuzzle

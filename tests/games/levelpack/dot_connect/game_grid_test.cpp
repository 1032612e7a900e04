#include "games/levelpack/dot_connect/views/game_grid.h"

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "games/levelpack/dot_connect/game_events.h"
#include "games/levelpack/kit/kit_policy.h"
#include "support/engine/canvas_test.h"

namespace zen::dot_connect {
namespace {

using namespace gestures;

// 3 rows, 4 columns, every cell open:
//   A . . A
//   B . . B
//   . . . .
// Line 1 runs from (1,0) down, along the bottom row, up to (1,2)… its solution is the snake below.
constexpr char kLevel[] =
    "grid_test\n{\"rows\": 3, \"cols\": 4, \"cells\": [[0,0,0,0],[0,0,0,0],[0,0,0,0]], "
    "\"line_coords\": [[0,0, 0,1, 0,2, 0,3], [1,0, 2,0, 2,1, 1,1, 1,2, 2,2, 2,3, 1,3]]}";

class GameGridTest : public CanvasTest {
 protected:
  GameGridTest() {
    events = &Scene().AddChild("events").Add<GameEventManager>();
    completions.emplace();
    events->RegisterEventHandler(GameEventManager::ActiveLevelCompleted, *this, &GameGridTest::OnCompleted);
    Node& board = root_.AddChild("board");
    board.Pin(Anchor::kCenter, {800, 600});
    grid = &board.Add<GameGrid>(policy);
    grid->moveAmountText = Beside("moves").Add<Label>();
    grid->lineAmountText = Beside("lines").Add<Label>();
    grid->fillAmountText = Beside("fill").Add<Label>();
    grid->undoButton = Beside("undo").Add<Button>();
    grid->lineColors = {Color::Hex(0xE69F00), Color::Hex(0x0072B2)};
    grid->gameEventWithPackAndLevel = [this](const std::string& name) { analytics.push_back(name); };
    grid->Initialize();
    RunFrames();
  }

  /// A control off the board.
  Node& Beside(std::string name) {
    return Place(root_, {0, static_cast<float>(100 * root_.Children().size())}, {100, 100}, name);
  }

  void OnCompleted(const std::string&, const levelpack::EventData& data) {
    completions->push_back(GameEventManager::Moves(data).value_or(-1));
  }

  /// Sets the level up and lets the board be built.
  void Start(std::shared_ptr<LevelSaveData> record = std::make_shared<LevelSaveData>()) {
    this->record = record;
    grid->SetupLevel(level, std::move(record));
    RunFrames(2);
  }

  Vec2 At(CellPos cell) const { return CenterOf(grid->CellView(cell)->RectT()); }

  /// Presses on the first cell, moves over the others one frame each, and lifts.
  void Draw(const std::vector<CellPos>& cells) {
    Press(At(cells.front()));
    for (std::size_t i = 1; i < cells.size(); ++i) MoveTo(At(cells[i]));
    Release();
  }

  std::vector<Line> Recorded() const { return record->placedLineSegments.value_or(std::vector<Line>{}); }
  std::string Text(const Ref<Label>& label) const { return label->Text(); }
  bool UndoOn() const { return grid->undoButton->Interactable(); }

  /// Both lines' solutions.
  void Solve() {
    Draw({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
    Draw({{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {1, 3}});
  }

  levelpack::KitPolicy policy;
  LevelData level = LevelData::FromText(kLevel, "pack", 0);
  GameEventManager* events = nullptr;
  GameGrid* grid = nullptr;
  std::shared_ptr<LevelSaveData> record;
  std::optional<std::vector<int>> completions;
  std::vector<std::string> analytics;
};

TEST_F(GameGridTest, TheBoardIsBuiltAMomentAfterSetUpAndTakesNoInputBefore) {
  auto fresh = std::make_shared<LevelSaveData>();
  grid->SetupLevel(level, fresh);
  // A save taken now holds each line's dots.
  EXPECT_EQ(fresh->Save()["placed_line_segments"], ParseJson("[[0,0,0,3],[1,0,1,3]]"));
  EXPECT_FALSE(grid->IsReady());
  grid->OnPointerDown({.id = 0, .position = {540, 960}});
  EXPECT_FALSE(grid->IsPointerActive());
  EXPECT_FALSE(grid->CanShowHint());
  RunFrames(2);
  ASSERT_TRUE(grid->IsReady());
  EXPECT_EQ(grid->CellView({2, 3})->RectT().Name(), "cell/2/3");
  EXPECT_EQ(grid->CurrentCellSize(), 200);
  EXPECT_EQ(Text(grid->lineAmountText), "0/2");
  EXPECT_EQ(Text(grid->fillAmountText), "0%");
  EXPECT_EQ(Text(grid->moveAmountText), "0");
  EXPECT_FALSE(UndoOn());
}

TEST_F(GameGridTest, ALineFollowsTheFingerCellByCellAndRetractsWhenItGoesBack) {
  Start();
  Press(At({1, 0}));
  // A jump fills the cells between, the longer way first; on equal distances the column goes first.
  MoveTo(At({2, 2}));
  EXPECT_EQ(grid->PlacedLines()[1].Positions(), (Line{{1, 0}, {1, 1}, {1, 2}, {2, 2}, {1, 3}}));
  MoveTo(At({1, 1}));
  EXPECT_EQ(grid->PlacedLines()[1].Positions(), (Line{{1, 0}, {1, 1}, {1, 3}}));
  // Toward a dot the walk goes round its own dot and stops beside the other.
  MoveTo(At({0, 0}));
  EXPECT_EQ(grid->PlacedLines()[1].Positions(), (Line{{1, 0}, {1, 1}, {0, 1}, {1, 3}}));
  MoveTo(At({1, 1}));
  EXPECT_FALSE(grid->PlacedLines()[1].IsConnected());
  MoveTo(At({1, 3}));
  EXPECT_TRUE(grid->PlacedLines()[1].IsConnected());
  Release();
  EXPECT_EQ(Recorded()[1], (Line{{1, 0}, {1, 1}, {1, 2}, {1, 3}}));
  EXPECT_EQ(Text(grid->lineAmountText), "1/2");
  EXPECT_EQ(Text(grid->fillAmountText), "25%");
  EXPECT_EQ(record->numMoves, 1);

  // Touching the other dot restarts the line from it; dragging onto the first dot leaves only the dots.
  Press(At({1, 3}));
  EXPECT_EQ(grid->PlacedLines()[1].Positions(), (Line{{1, 3}, {1, 0}}));
  MoveTo(At({2, 3}));
  MoveTo(At({1, 3}));
  EXPECT_EQ(grid->PlacedLines()[1].Positions(), (Line{{1, 3}, {1, 0}}));
  Release();
  EXPECT_EQ(Recorded()[1], (Line{{1, 3}, {1, 0}}));

  // A touch that begins on an empty cell draws nothing, whatever it crosses.
  Press(At({2, 1}));
  MoveTo(At({0, 1}));
  Release();
  EXPECT_EQ(Recorded()[1], (Line{{1, 3}, {1, 0}}));
  EXPECT_EQ(Recorded()[0], (Line{{0, 0}, {0, 3}}));
}

TEST_F(GameGridTest, ALineThatCrossesAnotherCutsItOnRelease) {
  Start();
  Draw({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
  Draw({{1, 0}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {1, 3}});
  ASSERT_TRUE(grid->PlacedLines()[1].IsConnected());

  // Line 0, taken up at (0,2), turns down and crosses line 1.
  Press(At({0, 2}));
  MoveTo(At({1, 2}));
  MoveTo(At({2, 2}));
  // While drawing, the crossed part is only marked.
  EXPECT_EQ(grid->PlacedLines()[1].Count(), 6);
  Release();
  EXPECT_EQ(Recorded()[0], (Line{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {0, 3}}));
  // Line 1 was crossed at its third of four interior cells: the side toward (1,3) went, and it hangs from (1,0).
  EXPECT_EQ(Recorded()[1], (Line{{1, 0}, {2, 0}, {2, 1}, {1, 3}}));
  EXPECT_FALSE(grid->PlacedLines()[1].IsConnected());

  // An unconnected line loses everything from the first crossing to its loose end.
  Press(At({0, 0}));
  MoveTo(At({0, 1}));
  MoveTo(At({1, 1}));
  MoveTo(At({2, 1}));
  Release();
  EXPECT_EQ(Recorded()[1], (Line{{1, 0}, {2, 0}, {1, 3}}));
  const std::vector<Line> lines = Recorded();
  for (const Line& line : lines) {
    for (const Line& other : lines) {
      if (&line == &other) continue;
      for (const CellPos cell : line) EXPECT_EQ(std::ranges::count(other, cell), 0) << cell.ToString();
    }
  }
}

TEST_F(GameGridTest, MovesCountChangedLinesAndUndoTakesOneStepBack) {
  Start();
  Draw({{0, 0}, {0, 1}});
  Draw({{0, 0}, {0, 1}, {0, 2}});
  Draw({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
  EXPECT_EQ(record->numMoves, 1);  // the same line three times
  Draw({{1, 0}, {1, 1}});
  EXPECT_EQ(record->numMoves, 2);

  // Tracing a recorded path backwards, or not changing it, records nothing.
  const std::vector<Line> before = Recorded();
  Draw({{0, 3}, {0, 2}, {0, 1}, {0, 0}});
  Draw({{1, 0}, {1, 1}});
  EXPECT_EQ(Recorded(), before);
  EXPECT_EQ(record->numMoves, 2);

  Draw({{0, 3}, {0, 2}});
  EXPECT_EQ(record->numMoves, 3);  // A, B, A
  EXPECT_EQ(Text(grid->moveAmountText), "3");

  ASSERT_TRUE(UndoOn());
  grid->UndoLastMove();
  EXPECT_EQ(Recorded(), before);
  EXPECT_EQ(grid->PlacedLines()[0].Positions(), before[0]);
  EXPECT_EQ(record->numMoves, 2);
  EXPECT_EQ(Text(grid->moveAmountText), "2");
  EXPECT_EQ(Text(grid->lineAmountText), "1/2");
  EXPECT_FALSE(UndoOn());
  grid->UndoLastMove();  // only one step
  EXPECT_EQ(record->numMoves, 2);
  EXPECT_EQ(analytics, std::vector<std::string>{"Undo_Used"});
}

TEST_F(GameGridTest, ACountOfMovesAsLargeAsAnIntGoesStaysThere) {
  auto damaged = std::make_shared<LevelSaveData>();
  damaged->numMoves = std::numeric_limits<int>::max();
  Start(damaged);
  Draw({{0, 0}, {0, 1}});
  EXPECT_EQ(record->numMoves, std::numeric_limits<int>::max());
}

TEST_F(GameGridTest, HintsLaySolutionsCountAsMovesAndOutliveResetAndUndo) {
  Start();
  // Line 0 joined the long way, through two cells of line 1's solution.
  Draw({{0, 0}, {0, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 3}});
  ASSERT_TRUE(grid->PlacedLines()[0].IsConnected());

  // The only line not joined is hinted, and cuts line 0 where it lies on the solution.
  grid->ShowHint();
  EXPECT_EQ(record->hintLineIndices, std::vector<int>{1});
  EXPECT_EQ(Recorded()[1], level.LinePositions()[1]);
  EXPECT_EQ(Recorded()[0], (Line{{0, 3}, {0, 2}, {0, 0}}));
  EXPECT_TRUE(grid->CellView({1, 0})->hint->IsActiveSelf());
  EXPECT_EQ(record->numMoves, 2);
  EXPECT_EQ(Text(grid->moveAmountText), "2");
  EXPECT_EQ(Text(grid->lineAmountText), "1/2");

  // Undo takes the hinted line off the board but not off the hint list, so a reset lays it again.
  grid->UndoLastMove();
  EXPECT_EQ(Recorded()[1], (Line{{1, 0}, {1, 3}}));
  EXPECT_TRUE(grid->PlacedLines()[0].IsConnected());
  EXPECT_EQ(record->numMoves, 1);
  EXPECT_EQ(Text(grid->moveAmountText), "1");
  EXPECT_EQ(record->hintLineIndices, std::vector<int>{1});
  EXPECT_TRUE(grid->CellView({1, 0})->hint->IsActiveSelf());
  grid->ResetBoard();
  EXPECT_EQ(Recorded(), (std::vector<Line>{{{0, 0}, {0, 3}}, level.LinePositions()[1]}));
  EXPECT_EQ(record->numMoves, 1);
  EXPECT_EQ(Text(grid->moveAmountText), "1");
  EXPECT_FALSE(UndoOn());
  EXPECT_EQ(analytics, (std::vector<std::string>{"Hint_Used", "Undo_Used", "Reset_Used"}));
}

TEST_F(GameGridTest, OnlyFullCoverWinsAndTheWinDropsTheUndoStep) {
  Start();
  Draw({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
  Draw({{1, 0}, {1, 1}, {1, 2}, {1, 3}});
  RunFrames();
  EXPECT_TRUE(completions->empty());
  EXPECT_FALSE(grid->IsLevelComplete());

  // With every pair joined a hint lays one of the lines again; here the first.
  std::uint64_t seed = 1;
  while ((Slot<Random>().Seed(seed), Slot<Random>().Range(0, 2)) != 0) ++seed;
  Slot<Random>().Seed(seed);
  grid->ShowHint();
  EXPECT_EQ(record->hintLineIndices, std::vector<int>{0});
  EXPECT_EQ(record->numMoves, 3);
  EXPECT_TRUE(completions->empty());

  Draw({{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {1, 3}});
  RunFrames();
  EXPECT_EQ(*completions, std::vector<int>{4});
  EXPECT_EQ(Text(grid->fillAmountText), "100%");
  EXPECT_FALSE(UndoOn());
  EXPECT_FALSE(level.undoPlacedLineSegments);
  // The finished board is not finished again.
  Draw({{0, 3}, {0, 2}});
  grid->ResetBoard();
  RunFrames();
  EXPECT_EQ(*completions, std::vector<int>{4});
  EXPECT_EQ(Recorded()[0], level.LinePositions()[0]);

  // A replay starts empty with nothing to undo.
  Start();
  EXPECT_FALSE(UndoOn());
  grid->UndoLastMove();
  EXPECT_EQ(Recorded()[1], (Line{{1, 0}, {1, 3}}));
  EXPECT_EQ(record->numMoves, 0);
}

TEST_F(GameGridTest, AResumedLevelRebuildsItsLinesAndKeepsItsUndoStep) {
  Start();
  Draw({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
  Draw({{1, 3}, {1, 2}});
  const std::shared_ptr<LevelSaveData> played = record;

  // Another level in between, then this one again, on the same record.
  LevelData other = LevelData::FromText(std::string(kLevel).replace(0, 9, "other"), "pack", 1);
  grid->SetupLevel(other, std::make_shared<LevelSaveData>());
  RunFrames(2);
  Start(played);
  EXPECT_EQ(grid->PlacedLines()[1].Positions(), (Line{{1, 3}, {1, 2}, {1, 0}}));
  EXPECT_TRUE(grid->PlacedLines()[0].IsConnected());
  EXPECT_EQ(Text(grid->lineAmountText), "1/2");
  ASSERT_TRUE(UndoOn());
  grid->UndoLastMove();
  EXPECT_EQ(Recorded()[1], (Line{{1, 0}, {1, 3}}));

  // A record that does not stand on the level starts it anew.
  auto broken = std::make_shared<LevelSaveData>();
  broken->placedLineSegments = std::vector<Line>{{{0, 0}, {7, 7}, {0, 3}}};
  Start(broken);
  EXPECT_EQ(Recorded(), (std::vector<Line>{{{0, 0}, {0, 3}}, {{1, 0}, {1, 3}}}));
  EXPECT_TRUE(Logged("does not fit"));
}

TEST_F(GameGridTest, AfterTheBackStepAHeldDragAndTheButtonsDoNothing) {
  Start();
  Draw({{0, 0}, {0, 1}});
  Press(At({1, 0}));
  MoveTo(At({1, 1}));
  MoveTo(At({1, 2}));
  const std::shared_ptr<LevelSaveData> kept = record;
  grid->ClearLevel();
  EXPECT_FALSE(grid->IsPointerActive());
  EXPECT_EQ(grid->PlacedLines()[1].Positions(), (Line{{1, 0}, {1, 3}}));  // the drawing is let go
  MoveTo(At({1, 3}));
  Release();
  grid->UndoLastMove();
  grid->ResetBoard();
  EXPECT_FALSE(grid->CanShowHint());
  grid->ShowHint();
  EXPECT_EQ(grid->CurrentLevelSaveData(), nullptr);
  EXPECT_EQ(kept->placedLineSegments, (std::vector<Line>{{{0, 0}, {0, 1}, {0, 3}}, {{1, 0}, {1, 3}}}));
  EXPECT_EQ(kept->numMoves, 1);
  EXPECT_TRUE(analytics.empty());
}

TEST_F(GameGridTest, AnotherFingersReleaseLeavesTheDrawingToTheFirst) {
  Start();
  Draw({{1, 0}, {1, 1}, {1, 2}, {1, 3}});
  Press(At({0, 0}));
  MoveTo(At({0, 1}));
  MoveTo(At({1, 1}));
  grid->OnPointerUp({.id = 1, .position = At({2, 3})});
  EXPECT_TRUE(grid->IsPointerActive());
  EXPECT_EQ(Recorded()[0], (Line{{0, 0}, {0, 3}}));
  MoveTo(At({2, 1}));
  Release();
  EXPECT_EQ(Recorded()[0], (Line{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 3}}));
  // The crossed line lost its cut on the release: no cell is held twice.
  EXPECT_EQ(Recorded()[1], (Line{{1, 3}, {1, 2}, {1, 0}}));
}

TEST_F(GameGridTest, TheFillTextRoundsUpBelowFullAndNeverShowsFullEarly) {
  const struct {
    int covered, total, percent;
  } cases[] = {{0, 40, 0}, {1, 40, 3}, {20, 40, 50}, {199, 200, 99}, {200, 200, 100}, {3, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(GameGrid::FillPercentOf(c.covered, c.total), c.percent) << c.covered << " of " << c.total;
  }
}

TEST_F(GameGridTest, CellsShowTheStrokesOfTheirLine) {
  Start();
  Draw({{1, 0}, {2, 0}, {2, 1}, {1, 1}});
  const auto shown = [this](CellPos cell) {
    std::vector<std::string> names;
    GridCell& view = *grid->CellView(cell);
    for (GridCell::Part* part : view.AllLineSegements()) {
      if (*part && (*part)->IsActiveSelf()) names.push_back((*part)->Name());
    }
    return names;
  };
  EXPECT_EQ(shown({1, 0}), std::vector<std::string>{"end_bottom"});
  EXPECT_EQ(shown({2, 0}), std::vector<std::string>{"corner_top_right"});
  EXPECT_EQ(shown({2, 1}), std::vector<std::string>{"corner_top_left"});
  EXPECT_EQ(shown({1, 1}), std::vector<std::string>{"loose_bottom"});
  EXPECT_EQ(shown({1, 3}), std::vector<std::string>{"end"});
  EXPECT_EQ(shown({0, 1}), std::vector<std::string>{});
  EXPECT_EQ(grid->CellView({1, 1})->activeColor, grid->GetLineColor(1));
  // Lines that come round to a colour again are told apart by their dots' marks.
  EXPECT_EQ(grid->GetLineColor(3), grid->GetLineColor(1));
  EXPECT_EQ(grid->DotMarkOf(1), DotMark::None);
  EXPECT_EQ(grid->DotMarkOf(3), DotMark::Ring);
  EXPECT_EQ(grid->DotMarkOf(5), DotMark::Diamond);
  EXPECT_TRUE(grid->CellView({2, 0})->placed->IsActiveSelf());
  EXPECT_FALSE(grid->CellView({1, 3})->placed->IsActiveSelf());  // an unreached dot shows no tint
  EXPECT_TRUE(grid->CellView({0, 0})->topBorder->IsActiveSelf());
  EXPECT_FALSE(grid->CellView({0, 0})->bottomBorder->IsActiveSelf());
  EXPECT_TRUE(grid->CellView({0, 0})->topLeftCorner->IsActiveSelf());
}

}  // namespace
}  // namespace zen::dot_connect

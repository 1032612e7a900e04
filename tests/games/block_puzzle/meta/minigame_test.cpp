/*
 * Tests the rescue game from its parts upwards: shapes read from text and turned, the field that
 * accepts them, the level generator and shipped levels, and finally the manager that decides when
 * a level is offered. Shapes and fields are plain values tested without a scene, while the manager
 * is a component and needs a node. Cells are (column, row) counted from the first line of text, so
 * y grows downwards.
 */
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "games/block_puzzle/block_puzzle_test.h"
#include "games/block_puzzle/meta/minigame/hyper_casual_manager.h"
#include "games/block_puzzle/meta/minigame/minigame_field.h"

namespace zen::BlockPuzzle {
namespace {

using glm::ivec2;

class MinigameTest : public BlockPuzzleTest {
 protected:
  static HyperCasualFieldSetup Level(std::vector<FigureShape> shapes) {
    HyperCasualFieldSetup level{.FieldSize = {3, 3}};
    for (FigureShape shape : shapes) level.Figures.push_back({.Shape = shape});
    return level;
  }

  // Gives the manager levels made for the test, so that the results do not depend on the shipped
  // ones.
  HyperCasualManager& Manager(std::vector<HyperCasualFieldSetup> levels) {
    return Scene().AddChild("manager").Add<HyperCasualManager>(
        HyperCasualPlayableSettings{.Levels = std::move(levels)});
  }
};

TEST_F(MinigameTest, AShapeTurnsClockwiseAndAShortRowHasGapsAtItsEnd) {
  const MinigameShape l = MinigameShape::FromText("111\n100", FigureRotation::ThreeSteps);
  EXPECT_EQ(l.width, 2);
  EXPECT_EQ(l.height, 3);
  EXPECT_THAT(l.cells, testing::UnorderedElementsAre(ivec2(0, 0), ivec2(0, 1), ivec2(0, 2), ivec2(1, 2)));
  // One clockwise step on a shape of height 2 takes (x, y) to (1 - y, x): (2, 0) goes to (1, 2),
  // and the lone cell (0, 1) to (0, 0). Three steps equal one step the other way.
  const MinigameShape quarter = MinigameShape::FromText("111\n100", FigureRotation::OneStep);
  EXPECT_THAT(quarter.cells, testing::UnorderedElementsAre(ivec2(0, 0), ivec2(1, 0), ivec2(1, 1), ivec2(1, 2)));
  const MinigameShape ragged = MinigameShape::FromText("11\n1", FigureRotation::NoRotation);
  EXPECT_EQ(ragged.width, 2);
  EXPECT_THAT(ragged.cells, testing::UnorderedElementsAre(ivec2(0, 0), ivec2(1, 0), ivec2(0, 1)));
  EXPECT_TRUE(MinigameShape::FromText("", FigureRotation::TwoSteps).cells.empty());
}

TEST_F(MinigameTest, ADropIsTakenOnlyWhenEveryBrickIsOverADistinctEmptyCell) {
  MinigameField field({3, 2});
  field.Put(0, {{0, 0}});
  using Cells = std::vector<std::optional<ivec2>>;
  struct Case {
    Cells under;
    // Three answers: true takes the drop, false refuses it, and empty means that no brick is over
    // the field. A cell outside the field, such as (5, 0), counts as none, whereas one brick on
    // and one off is a refusal.
    std::optional<bool> answer;
  };
  for (const Case& c : {Case{{ivec2(1, 0), ivec2(2, 0)}, true}, Case{{std::nullopt, std::nullopt}, std::nullopt},
                        Case{{ivec2(1, 0), std::nullopt}, false}, Case{{std::nullopt, ivec2(1, 0)}, false},
                        Case{{ivec2(1, 1), ivec2(1, 1)}, false}, Case{{ivec2(0, 0), ivec2(1, 0)}, false},
                        Case{{ivec2(5, 0)}, std::nullopt}}) {
    EXPECT_EQ(field.CheckDrop(c.under), c.answer);
  }
}

TEST_F(MinigameTest, TheFieldIsWonFullAndAFigureFitsOnlyWhereAllItsCellsAreEmpty) {
  MinigameField field({3, 2});
  const MinigameShape bar = MinigameShape::FromText("111", FigureRotation::NoRotation);
  const MinigameShape tall = MinigameShape::FromText("111", FigureRotation::OneStep);
  EXPECT_TRUE(field.CheckIfSpaceLeft(bar));
  // The standing bar needs three rows and the field has two, so it fails even when the field is
  // empty.
  EXPECT_FALSE(field.CheckIfSpaceLeft(tall));
  field.Put(0, {{0, 0}, {1, 0}, {2, 0}});
  field.Put(1, {{0, 1}});
  EXPECT_FALSE(field.CheckIfSpaceLeft(bar));
  EXPECT_TRUE(field.CheckIfSpaceLeft(MinigameShape::FromText("11", FigureRotation::NoRotation)));
  field.Put(2, {{1, 1}, {2, 1}});
  EXPECT_TRUE(field.IsFull());
  // The first argument of Put names the figure, and TakeBack uses it to free exactly that figure's
  // cells: the three of the top row, where the bar fits again.
  EXPECT_EQ(field.TakeBack(0).size(), 3u);
  EXPECT_FALSE(field.IsFull());
  EXPECT_TRUE(field.CheckIfSpaceLeft(bar));
}

TEST_F(MinigameTest, TheGeneratorFillsTheWholeFieldWithTheFiguresItAnswers) {
  const auto settings = HyperCasualPlayableSettings::Load();
  ASSERT_EQ(settings.FiguresSet.ShapeTexts().size(), 15u);
  // A fixed seed, so that every run asks for the same field.
  Random chance(7);
  const HyperCasualFieldSetup setup = GenerateRandomField({5, 8}, settings.FiguresSet.ShapeTexts(), chance);
  int cells = 0;
  for (const auto& figure : setup.Figures) {
    // The enum value of a shape is used as its index into the shape texts, so the two must keep
    // the same order. Reordering one alone would count the wrong figures.
    cells += static_cast<int>(
        MinigameShape::FromText(settings.FiguresSet.ShapeTexts()[static_cast<int>(figure.Shape)], figure.Rotation)
            .cells.size());
  }
  EXPECT_EQ(cells, 40);
  EXPECT_TRUE(Logged("Success with"));
}

TEST_F(MinigameTest, EveryShippedLevelCanBeFilledByItsOwnFigures) {
  const auto settings = HyperCasualPlayableSettings::Load();
  ASSERT_FALSE(settings.Levels.empty());
  for (const HyperCasualFieldSetup& level : settings.Levels) {
    int cells = 0;
    for (const auto& figure : level.Figures) {
      cells += static_cast<int>(
          MinigameShape::FromText(settings.FiguresSet.ShapeTexts()[static_cast<int>(figure.Shape)], figure.Rotation)
              .cells.size());
    }
    // Compares areas: the cells of a level's figures must add up to width times height, with none
    // to spare.
    EXPECT_EQ(cells, level.FieldSize.x * level.FieldSize.y);
    EXPECT_GE(level.Figures.size(), 3u);
    EXPECT_FALSE(level.HasDiagonalShapes());
  }
}

TEST_F(MinigameTest, TheTimeLeftReadsInWholeHoursOrInMinutesInTheLastHour) {
  using namespace std::chrono;
  for (const auto& [left, text] : std::vector<std::pair<seconds, std::string>>{
           {90min, "2h left"}, {30min, "31min left"}, {25h + 30min, "26h left"}, {59s, "1min left"}}) {
    EXPECT_EQ(MinigameTimeLeftText(left), text);
  }
  EXPECT_EQ(TimerText(75), "1:15");
  EXPECT_EQ(TimerText(0), "0:00");
}

TEST_F(MinigameTest, TheGameIsOfferedForItsWindowAfterAClassicGameUntilWonOrOutOfLevels) {
  SetRemote(R"({"save_the_day_availability": 60})");
  auto& manager = Manager({Level({FigureShape::Square}), Level({FigureShape::ThreeByOne})});
  EXPECT_FALSE(manager.IsMinigameAvailable());
  manager.ClassicGameFinished();
  // A second finished game while the offer is open must not announce it again.
  manager.ClassicGameFinished();
  EXPECT_EQ(events_.Named("Minigame_Unlocked").size(), 1u);
  EXPECT_TRUE(manager.IsMinigameAvailable());
  Slot<Clock>().Skip(59min + 59s);
  EXPECT_TRUE(manager.IsMinigameAvailableByDate());
  // The window is 60 minutes with its end excluded: open at 59:59, closed at 60:00.
  Slot<Clock>().Skip(1s);
  EXPECT_FALSE(manager.IsMinigameAvailableByDate());

  manager.ClassicGameFinished();
  manager.CompleteLevel();
  // A win closes the offer for the day though the window has just been renewed, yet the lobby
  // button stays.
  EXPECT_FALSE(manager.IsMinigameAvailable());
  EXPECT_TRUE(manager.ShowMinigameButtonOnLobbyScreen());
  manager.IsMinigameWinToday.SetValue(false);
  manager.CompleteLevel();
  // Both levels are now completed, so the count rules the game out and the next level is empty.
  EXPECT_FALSE(manager.IsMinigameAvailableByCount());
  EXPECT_FALSE(manager.GetNextLevelWithoutDiagonalShapes());

  SetRemote(R"({"save_the_day_availability": 0})");
  manager.ClassicGameFinished();
  // A setting of 0 minutes turns the offer off, even right after a classic game.
  EXPECT_FALSE(manager.IsMinigameAvailableByDate());
}

TEST_F(MinigameTest, LevelsWithADiagonalFigureAreSkippedForGood) {
  const auto plain = Level({FigureShape::Square});
  const auto diagonal = Level({FigureShape::Square, FigureShape::Diagonal});
  auto& manager = Manager({plain, plain, diagonal, diagonal, Level({FigureShape::Cross})});
  manager.CompletedLevels.SetValue(2);
  // This getter also changes state: it steps over the diagonal levels at indexes 2 and 3 and
  // stores them as completed. CompletedLevels goes from 2 to 4, and the level to play, counted
  // from one, becomes 5.
  const auto next = manager.GetNextLevelWithoutDiagonalShapes();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->Figures.at(0).Shape, FigureShape::Cross);
  EXPECT_EQ(manager.CompletedLevels.Value(), 4);
  EXPECT_EQ(manager.LevelAvailableToPlay(), 5);
}

}  // namespace
}  // namespace zen::BlockPuzzle

#include "games/levelpack/hexagon_blocks/views/game_area.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "games/levelpack/packs/pack_events.h"
#include "support/engine/canvas_test.h"

namespace zen::hexagon_blocks {
namespace {

// Row 0 on top:  2 2 3 / 4 3 3 / 4 4 1, the corner blocked.
constexpr char kSquare[] = "1,0,False,3,3,2,2,3,4,3,3,4,4,1";
// Two rows of three cells, each grid: shape 0 on (0,0) (1,0), shape 1 on (2,0) (2,1), shape 2 on (0,1) (1,1).
constexpr char kTriangle[] = "1,1,False,2,3,2,2,3,4,4,3";
constexpr char kPointedTop[] = "1,2,False,2,3,2,2,3,4,4,3";
constexpr char kFlatTop[] = "1,2,True,2,3,2,2,3,4,4,3";

struct Report {
  int shape = 0;
  std::optional<CellPos> cell;
  bool pointerActive = false;
};

class GameAreaTest : public CanvasTest {
 protected:
  GameAreaTest() { Scene().AddChild("events").Add<levelpack::PackEvents<LevelData>>(); }

  GameArea& MakeArea(Vec2 size = {900, 1500}, int maxCellSize = 1000) {
    Node& board = Place(root_, {90, 200}, size, "board");
    GameArea& area = board.Add<GameArea>(levelpack::KitPolicy::HexBlocks());
    area.UseTiles({});
    area.maxCellSize = maxCellSize;
    area.shapeColors = {Color::Hex(0xE0604A), Color::Hex(0x4A90E0)};
    area.Initialize();
    area.OnShapePlaced = [this, &area](const Shape& shape, std::optional<CellPos> cell) {
      reports.push_back({shape.index, cell, area.IsPointerActive()});
      save.placedCellPositions[static_cast<std::size_t>(shape.index)] = cell;
    };
    area_ = &area;
    return area;
  }

  void Play(const char* text) {
    level.emplace(LevelData::FromText(text, "pack", 0));
    save = LevelSaveData::New(*level);
    Area().SetupLevel(*level, save);
    RunFrames();
  }

  GameArea& Area() const { return *area_; }
  const GameArea::ShapeObject& ShapeAt(int index) const {
    return Area().ShapeObjects()[static_cast<std::size_t>(index)];
  }
  Vec2 CellCentre(CellPos cell) const { return gestures::CenterOf(*Area().GridTileAt(cell)->tile); }
  Vec2 AnchorOf(int index) const {
    const GameArea::ShapeObject& object = ShapeAt(index);
    return object.tileContainer->ToWorld(object.tilePositions.front());
  }
  Vec2 TileSize() const {
    for (CellPos cell : {CellPos{0, 0}, CellPos{1, 0}}) {
      if (const auto* tile = Area().GridTileAt(cell)) return tile->tile->WorldRect().Size();
    }
    return Vec2{0};
  }

  /// Picks the shape from its slot and lets go with its anchor `offset` away from the centre of `cell`.
  void DragShape(int index, Vec2 to, bool release = true) {
    Vec2 finger = gestures::CenterOf(*ShapeAt(index).shapeContainerMarker);
    gestures::Press(finger);
    finger += to - AnchorOf(index);
    gestures::MoveTo(finger);
    if (release) gestures::Release();
  }
  void DropOn(int index, CellPos cell, Vec2 offset = Vec2{0}) { DragShape(index, CellCentre(cell) + offset); }
  static void Settle() { RunFor(std::chrono::milliseconds(300)); }

  std::optional<LevelData> level;
  LevelSaveData save;
  std::vector<Report> reports;

 private:
  GameArea* area_ = nullptr;
};

TEST_F(GameAreaTest, TheGridTakesTheTopSquareAndTheTrayTheRest) {
  MakeArea({300, 500}, 200);
  Play(kSquare);
  EXPECT_EQ(Area().gridContainer->Size(), Vec2(300, 300));
  EXPECT_EQ(Area().gridContainer->Position(), Vec2(0, 100));
  EXPECT_EQ(Area().shapesContainer->Size(), Vec2(300, 170));
  EXPECT_EQ(Area().shapesContainer->Position(), Vec2(0, -165));
  EXPECT_NEAR(TileSize().x, 100, 0.01f);
  EXPECT_NEAR(TileSize().y, 100, 0.01f);
  // The grid is centred in its square; the blocked corner has a tile, nothing covers it and nothing can.
  EXPECT_NEAR(glm::distance(CellCentre({1, 1}), Area().gridContainer->WorldRect().Center()), 0, 0.01f);
  EXPECT_FALSE(Area().GridTileAt({2, 2})->CanPlaceShapeTile());
  EXPECT_TRUE(Area().CheckIfAnySpaceLeft());

  // A board wider than tall keeps a tray: the grid gives up height, and its tiles shrink to fit.
  Area().GetNode().SetSize({600, 500});
  RunFrames(2);
  EXPECT_EQ(Area().shapesContainer->Size(), Vec2(600, 160));
  EXPECT_EQ(Area().gridContainer->Size(), Vec2(600, 310));
  EXPECT_NEAR(TileSize().y, 310 / 3.0f, 0.01f);

  // Nothing in the tray is drawn larger than on a grid of small tiles.
  Area().maxCellSize = 20;
  Play(kSquare);
  EXPECT_FLOAT_EQ(Area().ShapeScale(), Area().GridTileAt({0, 0})->tile->Scale().x);
  EXPECT_NEAR(TileSize().x, 20, 0.01f);
}

TEST_F(GameAreaTest, TheTrayGrowsARowThenAColumnUntilEveryShapeHasASlot) {
  GameArea& area = MakeArea({300, 500}, 200);
  area.shapesSpacing = {10, 10};
  area.shapesPadding = {.left = 4, .top = 6, .right = 12, .bottom = 2};
  struct Case {
    int shapes, columns, rows;
  };
  for (const Case& c : {Case{3, 4, 1}, Case{5, 4, 2}, Case{9, 5, 2}, Case{11, 5, 3}}) {
    // One row of single-cell shapes.
    std::string text = "1,0,False,1," + std::to_string(c.shapes);
    for (int code = 2; code < 2 + c.shapes; ++code) text += "," + std::to_string(code);
    Play(text.c_str());
    RunFrames();
    const Vec2 slot = ShapeAt(0).shapeContainerMarker->Size();
    EXPECT_NEAR(slot.x, (300 - 10.0f * static_cast<float>(c.columns - 1) - 16) / static_cast<float>(c.columns), 0.01f)
        << c.shapes;
    EXPECT_NEAR(slot.y, (170 - 10.0f * static_cast<float>(c.rows - 1) - 8) / static_cast<float>(c.rows), 0.01f)
        << c.shapes;
    // The first slot stands in the tray's top left corner, inside its margins.
    const Rect tray = Area().shapesContainer->WorldRect();
    const Rect first = Area().shapesContainer->Children().front()->WorldRect();
    if (c.shapes == 11) EXPECT_NEAR(glm::distance(first.min, Vec2{tray.min.x + 4, tray.max.y - 6 - slot.y}), 0, 0.01f);
  }
}

TEST_F(GameAreaTest, DropsPlaceLiftAndReturnShapesAndTheLastCellCompletesTheGrid) {
  MakeArea();
  Play(kSquare);

  DropOn(0, {0, 0});
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].cell, (CellPos{0, 0}));
  EXPECT_FALSE(reports[0].pointerActive);
  EXPECT_TRUE(ShapeAt(0).isOnGrid);
  EXPECT_EQ(Area().GridTileAt({1, 0})->placedShape, &ShapeAt(0));

  // Shape 1 over the taken cells does not fit: it goes back to its slot.
  DropOn(1, {1, 0});
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[1].cell, std::nullopt);
  Settle();
  EXPECT_FALSE(ShapeAt(1).isOnGrid);
  EXPECT_EQ(ShapeAt(1).tileContainer->Parent(), ShapeAt(1).shapeContainerMarker.Get());
  EXPECT_NEAR(glm::distance(ShapeAt(1).tileContainer->WorldRect().Center(),
                            ShapeAt(1).shapeContainerMarker->WorldRect().Center()),
              0, 0.5f);

  // Pressing the tray where shape 0's slot stands, while it is on the grid, starts nothing.
  gestures::Press(gestures::CenterOf(*ShapeAt(0).shapeContainerMarker));
  EXPECT_TRUE(Area().IsPointerActive());
  gestures::Release();
  EXPECT_EQ(reports.size(), 2u);
  EXPECT_FALSE(Area().IsPointerActive());

  // Lifting shape 0 frees its cells at once; let go below the grid, it is reported off the grid.
  gestures::Press(CellCentre({1, 0}));
  EXPECT_TRUE(Area().GridTileAt({0, 0})->CanPlaceShapeTile());
  gestures::MoveTo(Area().shapesContainer->WorldRect().Center());
  gestures::Release();
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[2].cell, std::nullopt);
  EXPECT_FALSE(ShapeAt(0).isOnGrid);

  // A held shape let go by the board itself, as a popup does, goes home and is reported.
  DragShape(2, CellCentre({0, 1}), false);
  Area().ReleaseFigure();
  EXPECT_FALSE(Area().IsPointerActive());
  ASSERT_EQ(reports.size(), 4u);
  EXPECT_EQ(reports[3].shape, 2);
  EXPECT_EQ(reports[3].cell, std::nullopt);
  gestures::Release();
  EXPECT_EQ(reports.size(), 4u);

  for (auto [shape, cell] : {std::pair{0, CellPos{0, 0}}, {1, CellPos{2, 0}}, {2, CellPos{0, 1}}}) {
    EXPECT_TRUE(Area().CheckIfAnySpaceLeft());
    DropOn(shape, cell);
    EXPECT_EQ(reports.back().cell, cell);
  }
  EXPECT_FALSE(Area().CheckIfAnySpaceLeft());
}

TEST_F(GameAreaTest, ALetGoShapeSnapsToTheNearestFitOnEveryGrid) {
  MakeArea();
  for (const char* text : {kSquare, kTriangle, kPointedTop, kFlatTop}) {
    SCOPED_TRACE(text);
    reports.clear();
    // One board plays every grid in turn, as it does level after level.
    Play(text);
    // Shape 1's anchor let go a third of a tile off its solution cell, and shape 2 a quarter off the other way.
    const Vec2 tile = TileSize();
    DropOn(1, {2, 0}, tile * Vec2{0.3f, -0.2f});
    DropOn(2, {0, 1}, tile * Vec2{-0.25f, 0.15f});
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].cell, (CellPos{2, 0}));
    EXPECT_EQ(reports[1].cell, (CellPos{0, 1}));
    Settle();
    EXPECT_NEAR(glm::distance(AnchorOf(1), CellCentre({2, 0})), 0, 0.5f);
    EXPECT_NEAR(glm::distance(AnchorOf(2), CellCentre({0, 1})), 0, 0.5f);
    // Every tile of a shape at its solution place lies on its own cell.
    const GameArea::ShapeObject& placed = ShapeAt(2);
    for (std::size_t i = 0; i < placed.tiles.size(); ++i) {
      EXPECT_NEAR(
          glm::distance(placed.tiles[i]->GetNode().WorldRect().Center(), CellCentre(placed.shape->cellPositions[i])), 0,
          0.5f);
    }
  }
}

TEST_F(GameAreaTest, OnTrianglesAPointDownAnchorLandsOnlyOnAPointDownCell) {
  MakeArea();
  // Shape 0 starts on the point-down cell (1,0); from there it can lie on (1,0) or (0,1) only.
  Play("1,1,False,2,4,0,2,2,0,3,3,3,3");
  ASSERT_TRUE(level->Shapes()[0].IsAnchorFlipped());
  // Let go right over the point-up cell (2,0): its point-down neighbour (1,0) is the nearest of its kind.
  DropOn(0, {2, 0});
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].cell, (CellPos{1, 0}));
}

TEST_F(GameAreaTest, AnExtraShapeWhoseAnchorIsOnABlankCellTakesTheGridScale) {
  MakeArea();
  // The corner (0,0) is blank, yet the extra shape 1 starts there.
  Play("1,0,False,2,2,0,2,2,2,5,5,0,0");
  ASSERT_EQ(Area().GridTileAt({0, 0}), nullptr);
  DragShape(1, CellCentre({0, 1}), false);
  EXPECT_EQ(ShapeAt(1).tileContainer->Scale(), Area().GridTileAt({1, 1})->tile->Scale());
  gestures::Release();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].cell, (CellPos{0, 1}));
}

TEST_F(GameAreaTest, ASavedLevelComesBackWithItsPlacementsAndPulsingHints) {
  GameArea& area = MakeArea();
  area.hintMinAlpha = 0.2f;
  area.hintMaxAlpha = 0.8f;
  level.emplace(LevelData::FromText(kSquare, "pack", 0));
  save = LevelSaveData::New(*level);
  save.placedCellPositions[0] = CellPos{0, 0};
  // Shape 1 cannot lie there: it would cover shape 0. The record's other entries still stand.
  save.placedCellPositions[1] = CellPos{1, 0};
  save.hintsPlaced = {2};
  area.SetupLevel(*level, save);
  RunFrames();
  EXPECT_TRUE(ShapeAt(0).isOnGrid);
  EXPECT_FALSE(ShapeAt(1).isOnGrid);
  EXPECT_EQ(area.GridTileAt({1, 0})->placedShape, &ShapeAt(0));
  EXPECT_TRUE(area.GridTileAt({1, 1})->CanPlaceShapeTile());
  ASSERT_EQ(area.HintShapeObjects().size(), 1u);
  const Node& hint = *area.HintShapeObjects()[0].tileContainer;
  EXPECT_TRUE(area.GridTileAt({0, 1})->CanPlaceShapeTile());
  std::vector<float> alphas;
  for (int step = 0; step < 8; ++step) {
    RunFor(std::chrono::milliseconds(250));
    alphas.push_back(hint.Get<FadeGroup>()->Alpha());
  }
  EXPECT_NEAR(*std::ranges::min_element(alphas), 0.2f, 0.1f);
  EXPECT_NEAR(*std::ranges::max_element(alphas), 0.8f, 0.1f);

  // A completed level takes no more presses until the next one is set up.
  levelpack::PackEvents<LevelData>::Instance()->SendEvent(levelpack::EventIds::kActiveLevelCompleted, {});
  gestures::Press(gestures::CenterOf(*ShapeAt(0).shapeContainerMarker));
  EXPECT_FALSE(area.IsPointerActive());
  gestures::Release();
  // It is still drawn, as it stands, at the board's new size.
  area.GetNode().SetSize({600, 1200});
  RunFrames(2);
  EXPECT_EQ(area.gridContainer->Size(), Vec2(600, 600));
  EXPECT_TRUE(ShapeAt(0).isOnGrid);
  EXPECT_EQ(area.HintShapeObjects().size(), 1u);
  EXPECT_FALSE(Logged("No level is on the board"));
}

TEST_F(GameAreaTest, AGridWithoutTemplatesIsLoggedAndStillPlays) {
  MakeArea();
  // A second board in the scene, whose triangles have only their point-up templates.
  Node& other = Place(root_, {90, 200}, {900, 1500}, "other board");
  GameArea& partial = other.Add<GameArea>(levelpack::KitPolicy::HexBlocks());
  partial.triangleTileTemplates = MakeTileTemplates(TileKind::Triangle, {});
  partial.Initialize();
  level.emplace(LevelData::FromText(kTriangle, "pack", 0));
  save = LevelSaveData::New(*level);
  partial.SetupLevel(*level, save);
  RunFrames();
  EXPECT_TRUE(Logged("have no templates"));
  EXPECT_TRUE(Logged("have no template"));
  EXPECT_TRUE(partial.CheckIfAnySpaceLeft());
  // Hints of shapes that are not there are passed over.
  partial.DisplayHint(7);
  EXPECT_TRUE(Logged("has no shape 7"));
  EXPECT_EQ(partial.HintShapeObjects().size(), 0u);
}

}  // namespace
}  // namespace zen::hexagon_blocks
